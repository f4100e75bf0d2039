#pragma once
// The screen's safe area (the part free of notches and rounded corners) in pixels, origin at the
// bottom-left corner, read from the device at every call.
#include "engine/base/Rect.h"
#include "engine/render/Screen.h"
#include "game/core/singletons/Singleton.h"

namespace Quorvin {

class SafeAreaManager : public Singleton<SafeAreaManager> {
public:
    engine::Rect SafeArea() const { return engine::Screen::SafeArea(); }
};

}  // namespace Quorvin
