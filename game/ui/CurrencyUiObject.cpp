/*
 * Ends a coin's flight in a fixed order: tweens, listeners, pool.
 */
#include "game/ui/CurrencyUiObject.h"

#include "game/core/pools/PoolUtils.h"

namespace Quorvin {

void CurrencyUiObject::StopTweener() {
    std::vector<engine::Tween> tweens;
    // Swapped out first, so changes to CurrentTweeners during Kill cannot disturb the loop.
    tweens.swap(CurrentTweeners);
    for (engine::Tween& tween : tweens)
        if (tween.IsActive()) tween.Kill();
}

void CurrencyUiObject::DestroyObject() {
    StopTweener();
    OnCurrencyObjectDestroyed.RaiseAndClear();
    PoolUtils::ReturnToPool(GetGameObject());
}

}  // namespace Quorvin
