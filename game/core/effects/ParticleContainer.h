#pragma once
// The particle systems of an effect object and all its children, gathered once (Reset) so code
// that drives a whole effect does not search the hierarchy each time.
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/particles/ParticleSystem.h"

namespace Quorvin {

class ParticleContainer : public engine::MonoBehaviour {
public:
    // Refills the list from the object and its children (inactive ones included).
    void Reset();
    std::vector<engine::ParticleSystem*> Particles() const;

    void Serialize(engine::Archive& ar) { ar.Field("_particles", _particles); }

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
};

}  // namespace Quorvin
