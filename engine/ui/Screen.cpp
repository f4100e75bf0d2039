/*
 * Holds one screen record shared by all callers, with a counter that rises on each size or safe
 * area write.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine::ui {
namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    float dpi = 160.0f;
    Rect safeArea{0, 0, 1080, 1920};
    std::uint64_t version = 1;
};
// Built on first use, so a call during static initialisation elsewhere finds it ready.
ScreenState& State() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }
Rect Screen::SafeArea() { return State().safeArea; }
std::uint64_t Screen::Version() { return State().version; }

void Screen::SetSize(int width, int height) {
    ScreenState& s = State();
    // Both sides stay at least 1: SetSize(0, -5) gives 1 x 1.
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    s.safeArea = Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
    ++s.version;
}

void Screen::SetSafeArea(const Rect& area) {
    State().safeArea = area;
    ++State().version;
}

// Leaves the version alone, so pollers miss it.
void Screen::SetDpi(float dpi) { State().dpi = dpi; }

void Screen::Reset() {
    SetSize(1080, 1920);
    State().dpi = 160.0f;
}

}  // namespace engine::ui
