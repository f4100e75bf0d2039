#include "engine/ui/detail/UIAnimations.h"

#include <algorithm>
#include <deque>

namespace engine::ui::detail {
namespace {
struct Entry {
    const Trackable* owner;
    LifeWeak life;
    const void* channel;
    UIAnimations::Step step;
    bool removed = false;
};
// A deque keeps entries in place while steps start new animations during a tick.
std::deque<Entry>& List() {
    static std::deque<Entry> list;
    return list;
}
bool g_ticking = false;
}  // namespace

void UIAnimations::Start(const Trackable* owner, const void* channel, Step step) {
    auto& list = List();
    if (!g_ticking) {
        // Outside a tick the entry of that channel is reused, so frequent restarts (every
        // press) do not grow the list between ticks.
        for (auto& e : list)
            if (e.owner == owner && e.channel == channel) {
                e.life = owner->Lifetime();
                e.step = std::move(step);
                e.removed = false;
                return;
            }
    }
    Stop(owner, channel);
    list.push_back(Entry{owner, owner->Lifetime(), channel, std::move(step)});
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
    // Steps may start or stop animations; entries added meanwhile wait for the next tick.
    const std::size_t count = list.size();
    g_ticking = true;
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = list[i];
        if (e.removed || e.life.expired()) {
            e.removed = true;
            continue;
        }
        if (!e.step(scaledDt, unscaledDt)) e.removed = true;
    }
    g_ticking = false;
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return e.removed; }),
               list.end());
}

int UIAnimations::Count() {
    int n = 0;
    for (auto& e : List())
        if (!e.removed && !e.life.expired()) ++n;
    return n;
}

}  // namespace engine::ui::detail
