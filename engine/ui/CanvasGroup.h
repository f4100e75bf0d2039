#pragma once
// CanvasGroup: alpha, interactivity and hit-testing for a whole subtree. Groups nest: alphas
// multiply, and interactable / blocksRaycasts must hold in every group up the chain, which
// stops at a group that ignores its parents. Only enabled groups count.
#include "engine/ui/UIBehaviour.h"

namespace engine {
class Archive;
}

namespace engine::ui {

class CanvasGroup : public UIBehaviour {
public:
    void Serialize(engine::Archive& ar);
    void OnAfterLoad() { Changed(); }
    float Alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // False lets pointers pass through the subtree to whatever lies below.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v);
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v);

    // Combined values for an object, from the groups on it and above it.
    static float EffectiveAlpha(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);

    // Lets animation clips drive "CanvasGroup" / "alpha"; UISystem::Install calls it.
    static void RegisterAnimatableProperties();

    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
