#pragma once
// The popup that blocks the whole user interface: its template covers the screen and takes all
// input while it is shown.
#include "game/core/screens/PopupBase.h"

namespace Quorvin {

class UiBlocker : public PopupBase {};

}  // namespace Quorvin
