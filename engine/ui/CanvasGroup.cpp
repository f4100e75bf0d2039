/*
 * Combines the settings of nested groups by walking from an object up through its parents. The
 * three static queries share WalkGroups and differ only in the visitor they pass, so nothing is
 * cached here and each query reads the current fields. The setters skip unchanged values and
 * otherwise call Changed, which tells the UI behaviours to ask again.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/data/Archive.h"

#include <algorithm>
#include <mutex>

#include "engine/animation/AnimatableProperties.h"
#include "engine/object/GameObject.h"
#include "engine/ui/detail/UIComponentCache.h"

namespace engine::ui {
namespace {
// Visits the enabled groups from `object` up; `fn` returns false to stop.
template <typename Fn>
void WalkGroups(const GameObject* object, Fn&& fn) {
    std::vector<detail::UIComponentEntry> scratch;
    for (const GameObject* g = object; g; g = g->Parent()) {
        if (!(detail::UIKinds(g) & detail::kKindCanvasGroup)) continue;
        // The stop is delayed until the object's remaining components are visited, so a second
        // group on the same object still counts. The group that ignores its parents is itself
        // counted too.
        bool stop = false;
        for (const auto& e : detail::UIComponents(g, scratch)) {
            if (!(e.kinds & detail::kKindCanvasGroup)) continue;
            auto* group = static_cast<CanvasGroup*>(e.component);
            if (!group->Enabled()) continue;
            if (!fn(group)) return;
            if (group->IgnoreParentGroups()) stop = true;
        }
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float a) {
    a = std::clamp(a, 0.0f, 1.0f);
    // Compared after clamping, so SetAlpha(1.5) on a group already at 1 notifies nobody.
    if (a == alpha_) return;
    alpha_ = a;
    Changed();
}

void CanvasGroup::SetInteractable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool v) {
    if (v == blocksRaycasts_) return;
    blocksRaycasts_ = v;
    Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool v) {
    if (v == ignoreParentGroups_) return;
    ignoreParentGroups_ = v;
    Changed();
}

// Does not test whether the group is enabled, because OnDisable relies on it to announce that the
// group no longer counts.
void CanvasGroup::Changed() {
    if (!GetGameObject()) return;
    UIBehaviour::ForEach(GetGameObject(), true, [](UIBehaviour* b) { b->OnCanvasGroupChanged(); });
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float alpha = 1.0f;
    WalkGroups(object, [&](CanvasGroup* g) {
        // Alphas of 0.5 and 0.8 give 0.4; with no enabled group the result stays 1.
        alpha *= g->alpha_;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    WalkGroups(object, [&](CanvasGroup* g) {
        if (!g->interactable_) allowed = false;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    WalkGroups(object, [&](CanvasGroup* g) {
        if (!g->blocksRaycasts_) allowed = false;
        return allowed;
    });
    return allowed;
}

void CanvasGroup::RegisterAnimatableProperties() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Goes through SetAlpha, so animated values are clamped and announced like any other.
        RegisterAnimatableProperty<CanvasGroup>("alpha", &CanvasGroup::SetAlpha, &CanvasGroup::Alpha);
    });
}

}  // namespace engine::ui

namespace engine::ui {

// Works on the fields directly, so no setter notifies here; OnAfterLoad calls Changed instead.
void CanvasGroup::Serialize(Archive& ar) {
    ar.Field("_alpha", alpha_, 1.0f);
    ar.Field("_interactable", interactable_, true);
    ar.Field("_blocksRaycasts", blocksRaycasts_, true);
    ar.Field("_ignoreParentGroups", ignoreParentGroups_, false);
}

}  // namespace engine::ui
