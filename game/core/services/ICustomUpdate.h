#pragma once
// Contract of an object ticked by CustomUpdater: one call per frame with the elapsed seconds.

namespace Quorvin {

class ICustomUpdate {
public:
    virtual ~ICustomUpdate() = default;
    virtual void CustomUpdate(float elapsed) = 0;
};

}  // namespace Quorvin
