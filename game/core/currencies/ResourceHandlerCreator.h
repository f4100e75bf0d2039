#pragma once
// Component handlers on one scene object, "ResourceHandlers", made on first use and kept across
// scene changes.
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"

namespace Quorvin::ResourcesFramework {

class ResourceHandlerCreator {
public:
    template <typename M>
    static M* GetHandler() {
        engine::GameObject* root = Root();
        if (M* existing = root->GetComponent<M>()) return existing;
        return root->AddComponent<M>();
    }

private:
    static engine::GameObject* Root();
};

namespace Demo {
// Test scenes: adds 100 to the main currency when it starts.
class TestAddMoney : public engine::MonoBehaviour {
public:
    void Start() override;
};
}  // namespace Demo

}  // namespace Quorvin::ResourcesFramework
