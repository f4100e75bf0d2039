/*
 * Keeps an on/off state, fades the check graphic to match it, and lets a group keep its members
 * exclusive. A state change goes through Toggle::Set, which stores the value first, then consults
 * the group, then plays the effect and raises the event. The group answers by calling Set on the
 * other members, so the two classes call back into each other and depend on that order. group_ is
 * the group asked for, while joined_ is the one the toggle is registered with, and is empty while
 * the toggle is disabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/data/Archive.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine::ui {

void Toggle::SetGroup(ToggleGroup* group) {
    group_ = group;
    // An inactive toggle only remembers the group; OnEnable joins it later.
    if (IsActive()) JoinGroup(group);
}

void Toggle::JoinGroup(ToggleGroup* group) {
    // Leaves the former group first, so a toggle is not counted in two groups.
    if (ToggleGroup* old = joined_.Get(); old && old != group) old->UnregisterToggle(this);
    joined_ = group;
    if (group && IsActive()) {
        group->RegisterToggle(this);
        // A toggle that arrives switched on wins: the members already on are turned off.
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    PlayEffect(true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup(group_.Get());
    PlayEffect(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = joined_.Get()) g->UnregisterToggle(this);
    joined_.Reset();
    Selectable::OnDisable();
}

void Toggle::Set(bool on, bool sendCallback) {
    if (isOn_ == on) return;
    isOn_ = on;
    ToggleGroup* g = joined_.Get();
    if (g && g->IsActive() && IsActive()) {
        // isOn_ already holds the new value, so AnyTogglesOn does not count this toggle when it is
        // going off. If it was the last one on, it is put back on. If B goes on while A is on, the
        // group calls Set(false) on A, which stays off because B already counts as on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->AllowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(this, sendCallback);
        }
    }
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    // Passes isOn_ and not the argument, since the group may have put the toggle back on. The
    // callbacks of the other toggles have run by now.
    if (sendCallback) onValueChanged_.Raise(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = graphic_.Get();
    if (!g) return;
    g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto& t : toggles_)
        if (t.Get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also sweeps out references whose toggle is gone.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [toggle](const Ref<Toggle>& t) { return !t.Get() || t.Get() == toggle; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Works on a copy, because callbacks may register or unregister toggles during the loop.
    std::vector<Ref<Toggle>> list = toggles_;
    for (auto& r : list) {
        Toggle* t = r.Get();
        if (!t || t == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& t : toggles_)
        if (t.Get() && t->IsOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t.Get() && t->IsOn()) out.push_back(t.Get());
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto active = ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff_;
    // Lifted for the loop; otherwise the last toggle on would switch itself back on in
    // Toggle::Set.
    allowSwitchOff_ = true;
    std::vector<Ref<Toggle>> list = toggles_;
    for (auto& r : list)
        if (Toggle* t = r.Get()) {
            if (sendCallback)
                t->SetIsOn(false);
            else
                t->SetIsOnWithoutNotify(false);
        }
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty())
        if (Toggle* first = toggles_.front().Get()) first->SetIsOn(true);
    // The list follows registration order, so the earliest registered toggle that is on stays on
    // and the later ones go off.
    auto active = ActiveToggles();
    for (std::size_t i = 1; i < active.size(); ++i)
        active[i]->SetIsOn(false);
}

}  // namespace engine::ui

namespace engine::ui {

void Toggle::Serialize(Archive& ar) {
    Selectable::Serialize(ar);
    ar.Field("_isOn", isOn_, false);
    ar.Field("_group", group_);
    ar.Field("_graphic", graphic_);
    ar.Field("_toggleTransition", toggleTransition_, ToggleTransition::Fade);
}

void Toggle::OnAfterLoad() {
    Selectable::OnAfterLoad();
    if (!IsActive()) return;  // OnEnable joins the group and shows the state
    JoinGroup(group_.Get());
    PlayEffect(true);
}

void ToggleGroup::Serialize(Archive& ar) {
    ar.Field("_allowSwitchOff", allowSwitchOff_, false);
}

}  // namespace engine::ui
