#pragma once
// Show options of a page. Every page that needs data derives its own show record from this one
// and takes it out of the record it is initialized with.
#include <memory>

namespace Quorvin {

struct ScreenBaseShowInfo {
    virtual ~ScreenBaseShowInfo() = default;
    // Play the show animation.
    bool ShouldShowWithAnimation = true;
};

using ScreenShowRecord = std::shared_ptr<ScreenBaseShowInfo>;

}  // namespace Quorvin
