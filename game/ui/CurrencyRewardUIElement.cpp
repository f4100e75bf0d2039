/*
 * Starts the coin flight for a reward and splits its two ends: the first arrival credits the
 * reward, the end of the flight completes the element.
 */
#include "game/ui/CurrencyRewardUIElement.h"

#include "game/core/screens/ScreensManager.h"
#include "game/ui/CommonUniversalScreen.h"

namespace Quorvin {

void CurrencyRewardUIElement::Initialize(ResourcesFramework::RewardSO* reward) {
    // Cleared so that an element given a new reward can collect again.
    _isCollecting = false;
    RewardUIElementBase::Initialize(reward);
}

void CurrencyRewardUIElement::Collect(bool shouldCollectReward) {
    if (_isCollecting) return;
    ResourcesFramework::RewardSO* reward = _reward.Get();
    ScreensManager* screens = ScreensManager::Instance();
    auto* bar = screens ? screens->GetUniversalScreen<CommonUniversalScreen>() : nullptr;
    if (!shouldCollectReward || !reward || !bar || !bar->FindInfo(reward->RewardType())) {
        // Set before completing, so a Collect made from inside CompleteCollect returns at the top.
        _isCollecting = true;
        CompleteCollect(shouldCollectReward);
        return;
    }
    _isCollecting = true;
    CurrencyAnimationSpawnInfo info;
    engine::Transform* picture = ImageTransform();
    info.SpawnPosition = (picture ? picture : GetTransform())->Position();
    // The credit is bound to the reward, not to this element: a screen closed mid-flight still pays.
    engine::Ref<ResourcesFramework::RewardSO> credited(reward);
    engine::Ref<CurrencyRewardUIElement> self(this);
    bar->PlayCurrencyAnimation(
        reward->RewardType(), info,
        [self] {
            // False, because the reward is credited by the first-arrival callback below.
            if (CurrencyRewardUIElement* element = self.Get()) element->CompleteCollect(false);
        },
        [credited] {
            if (ResourcesFramework::RewardSO* r = credited.Get()) r->Collect();
        });
}

}  // namespace Quorvin
