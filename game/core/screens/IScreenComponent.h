#pragma once
// A part of a page that follows the page's lifecycle: created, initialized, shown and hidden
// with it, in ascending Order (equal orders keep the order in which the page found them).
#include "game/core/screens/ScreenBaseShowInfo.h"

namespace Quorvin {

class IScreenComponent {
public:
    virtual ~IScreenComponent() = default;
    virtual float Order() const { return 0.0f; }
    virtual void Create() = 0;
    virtual void Initialize(ScreenShowRecord record) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Quorvin
