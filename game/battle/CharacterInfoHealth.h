#pragma once
// A fighter's world-space health bar: two filled images, the bar that shows the health and the
// one that trails behind it. A change moves one bar at once and animates the other after a delay
// of real seconds: a loss cuts the health bar and lets the trailing bar follow; a gain moves the
// trailing bar up at once and fills the health bar after it. Fills stay within 0..1; a start
// health of 0 or less shows empty bars.
#include <functional>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Quorvin {

class CharacterBase;

class CharacterInfoHealth : public engine::MonoBehaviour {
public:
    using Callback = std::function<void()>;

    // Fills both bars from the fighter's start health and follows its health changes.
    void Initialize();
    void Dispose();
    void RefreshHealth(float health, bool isAnimate, Callback callback = {});
    // Stops the pending delay and every running fill.
    void StopAll();

    CharacterBase* Target = nullptr;
    float StartHealth = 0.0f;

    void Serialize(engine::Archive& ar);

    engine::Ref<engine::ui::Image> _currentHealthBar;
    engine::Ref<engine::ui::Image> _fallingHealthBar;
    float _changeFillTime = 0.3f;   // seconds of the trailing fill
    float _changeFillDelay = 0.4f;  // real seconds before it starts

private:
    void HealthOnHealthChanged(float health);

    engine::Ref<CharacterBase> _target;  // whose health is followed
    engine::RoutineHandle _delayCoroutine;
    std::vector<engine::Tween> _startedTweeners;
};

}  // namespace Quorvin
