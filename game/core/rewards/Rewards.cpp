/*
 * Turns a reward amount into a whole number within the 32-bit range and decides which member a
 * group reward currently stands for. A group either draws at random on every request or sticks to
 * one member, which it keeps in memory and in the save store under its group id. The Serialize
 * methods pass the set-up fields through the archive, the group handling the base fields first.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/base/Format.h"
#include "engine/save/SaveStore.h"
#include "game/core/rewards/CurrencyRewards.h"
#include "game/core/rewards/GroupRewardSO.h"
#include "game/core/rewards/RewardUIElementBase.h"
#include "game/core/utils/ListUtills.h"

namespace Quorvin::ResourcesFramework {

namespace detail {
void CollectReward(RewardSO& reward) {
    reward.Collect();
}
}  // namespace detail

// The clamp runs in double because the int32 maximum has no exact float form, and casting an
// out-of-range value to an integer would be undefined. 2.5 gives 2, 3.5 gives 4, 3e9 is cut to the
// int32 maximum before the cast back to float, and NaN gives 0.
float RoundRewardAmount(float x) {
    if (std::isnan(x)) return 0.0f;
    const double rounded = std::nearbyint(static_cast<double>(x));  // default mode: halves to even
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    const double clamped = rounded < lo ? lo : (rounded > hi ? hi : rounded);
    return static_cast<float>(static_cast<std::int32_t>(clamped));
}

RewardSO* GroupRewardSO::Reward() {
    // This mode skips empty references but does not ask CanCollect, and two calls may return
    // different rewards.
    if (!_shouldRememberReward) {
        std::vector<RewardSO*> live;
        for (const auto& r : _rewards)
            if (r) live.push_back(r.Get());
        if (live.empty()) return nullptr;
        return ListUtills::GetRandomElement(live);
    }
    if (RewardSO* remembered = _rememberedReward.Get(); remembered && remembered->CanCollect())
        return remembered;

    engine::SaveStore& store = engine::SaveStore::Global();
    const std::string key = std::string(RememberedPrefix) + _groupId;
    const std::string storedId = store.Load(key, std::string());
    RewardSO* chosen = nullptr;
    // Only the first reward with the saved id is considered. If it can no longer be collected, the
    // first collectable one in list order replaces it and is saved.
    for (const auto& r : _rewards)
        if (r && r->Id() == storedId) {
            if (r->CanCollect()) chosen = r.Get();
            break;
        }
    if (!chosen) {
        for (const auto& r : _rewards)
            if (r && r->CanCollect()) {
                chosen = r.Get();
                break;
            }
        store.Save(key, chosen ? chosen->Id() : std::string());
    }
    _rememberedReward = chosen;
    return chosen;
}

void RewardSO::Serialize(engine::Archive& ar) {
    ar.Field("_sprite", _sprite, std::shared_ptr<engine::Sprite>());
    ar.Field("_uiElement", _uiElement);
}

void GroupRewardSO::Serialize(engine::Archive& ar) {
    RewardSO::Serialize(ar);
    ar.Field("_shouldRememberReward", _shouldRememberReward, false);
    ar.Field("_rewards", _rewards);
    ar.Field("_groupId", _groupId, std::string());
    ar.Field("CanCollect", _canCollect, true);
    ar.Field("RewardWeight", _rewardWeight, 0.0f);
    ar.Field("RewardType", _rewardType, std::string());
    ar.Field("Text", _text, std::string());
}

namespace Demo {
std::string MainCurrencyRewardSO::Text() const {
    return engine::Format("{0}", AmountToAdd());
}
std::string MainCurrencyRewardSO::ToString() const {
    return engine::Format("{0}", amountToAdd);
}
}  // namespace Demo

}  // namespace Quorvin::ResourcesFramework
