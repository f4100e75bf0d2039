#pragma once
// A throttle record: the key that a burst of identical events shares and the real seconds for
// which the first of them locks it.
#include <string>

#include "engine/data/Archive.h"

namespace Quorvin {

struct MulticallInfo {
    std::string Key;
    float LockTime = 0.05f;  // seconds of real time

    static const MulticallInfo Default;
    static const MulticallInfo CoinsFinishFlyIteraction;

    void Serialize(engine::Archive& ar) {
        ar.Field("Key", Key, std::string());
        ar.Field("LockTime", LockTime, 0.05f);
    }
};

inline const MulticallInfo MulticallInfo::Default{"", 0.05f};
inline const MulticallInfo MulticallInfo::CoinsFinishFlyIteraction{"coins_finish_fly_iteraction", 0.05f};

}  // namespace Quorvin
