#pragma once
// The optional owner of a deferred callback: once the owner has died the callback is skipped,
// so a disposed owner's pending work never runs on freed memory.
#include <functional>

#include "engine/base/Lifetime.h"

namespace Quorvin::detail {

class OwnerGuard {
public:
    OwnerGuard() = default;
    explicit OwnerGuard(const engine::Trackable* owner) {
        if (owner) {
            life_ = owner->Lifetime();
            bound_ = true;
        }
    }
    bool Alive() const { return !bound_ || !life_.expired(); }
    void Run(const std::function<void()>& callback) const {
        if (callback && Alive()) callback();
    }

private:
    engine::LifeWeak life_;
    bool bound_ = false;
};

}  // namespace Quorvin::detail
