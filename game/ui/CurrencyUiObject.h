#pragma once
// One pooled coin picture of a fly animation. Its running tweens are kept so a new move can stop
// the old one; DestroyObject ends its flight: it stops the tweens, reports the end once through
// OnCurrencyObjectDestroyed (listeners are dropped) and goes back to its pool.
#include <vector>

#include "engine/base/Event.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/tween/Tween.h"

namespace Quorvin {

class CurrencyUiObject : public engine::MonoBehaviour {
public:
    engine::Event<> OnCurrencyObjectDestroyed;
    std::vector<engine::Tween> CurrentTweeners;

    void StopTweener();
    void DestroyObject();

    void Serialize(engine::Archive&) {}
};

}  // namespace Quorvin
