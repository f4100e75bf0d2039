#include "engine/ui/detail/UIAnimations.h"

#include <algorithm>
#include <vector>

namespace engine::ui::detail {
namespace {
struct Entry {
    const Trackable* owner;
    LifeWeak life;
    const void* channel;
    UIAnimations::Step step;
    bool removed = false;
};
std::vector<Entry>& List() {
    static std::vector<Entry> list;
    return list;
}
}  // namespace

void UIAnimations::Start(const Trackable* owner, const void* channel, Step step) {
    Stop(owner, channel);
    List().push_back(Entry{owner, owner->Lifetime(), channel, std::move(step)});
}

void UIAnimations::Stop(const Trackable* owner, const void* channel) {
    for (auto& e : List())
        if (e.owner == owner && e.channel == channel) e.removed = true;
}

bool UIAnimations::IsRunning(const Trackable* owner, const void* channel) {
    for (auto& e : List())
        if (!e.removed && e.owner == owner && e.channel == channel && !e.life.expired()) return true;
    return false;
}

void UIAnimations::Tick(float scaledDt, float unscaledDt) {
    auto& list = List();
    // Steps may start or stop animations; index-based so appends during the loop are safe.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (list[i].removed || list[i].life.expired()) {
            list[i].removed = true;
            continue;
        }
        Step step = list[i].step;  // the entry may move if the step appends
        if (!step(scaledDt, unscaledDt)) list[i].removed = true;
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return e.removed; }), list.end());
}

int UIAnimations::Count() {
    int n = 0;
    for (auto& e : List())
        if (!e.removed && !e.life.expired()) ++n;
    return n;
}

}  // namespace engine::ui::detail
