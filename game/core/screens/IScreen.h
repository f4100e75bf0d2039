#pragma once
// What every page offers its owner.
#include "game/core/screens/ScreenBaseHideInfo.h"
#include "game/core/screens/ScreenBaseShowInfo.h"

namespace Quorvin {

class IScreen {
public:
    virtual ~IScreen() = default;
    virtual void Initialize(ScreenShowRecord record) = 0;
    virtual void Show() = 0;
    virtual void Hide(ScreenHideRecord record) = 0;
};

}  // namespace Quorvin
