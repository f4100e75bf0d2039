#pragma once
// Scripted behaviour: a Behaviour that can host routines. Its routines stop when it is
// destroyed or its object is deactivated (disabling the component alone does not stop them).
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/runtime/Routine.h"

namespace engine {

class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

private:
    std::vector<std::weak_ptr<detail::RoutineState>> routines_;
};

}  // namespace engine
