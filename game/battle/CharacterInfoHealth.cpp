/*
 * Turns health values into the fill of two images, one set at once and the other animated after a
 * delay. Initialize fixes the full-bar value and subscribes to the fighter's health; each change
 * then arrives in RefreshHealth. That method first cancels the earlier delay and fill through
 * StopAll, so two refreshes do not drive the images at the same time.
 */
#include "game/battle/CharacterInfoHealth.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/HealthComponent.h"
#include "game/core/services/DelayManager.h"

namespace Quorvin {

namespace {

HealthComponent* HealthOf(CharacterBase* character) { return character ? character->GetHealthComponent() : nullptr; }

}  // namespace

void CharacterInfoHealth::Initialize() {
    // Target is public and may have been changed since the last set-up, so the old handler is
    // removed through _target, the fighter actually subscribed to.
    if (HealthComponent* old = HealthOf(_target.Get()))
        old->OnHealthChanged.Unsubscribe(this, &CharacterInfoHealth::HealthOnHealthChanged);
    _target = Target;
    HealthComponent* health = HealthOf(Target);
    // This is a copy: a later change of CurrentStartHealth reaches the bar only through another
    // Initialize.
    StartHealth = health ? health->CurrentStartHealth : 0.0f;
    if (health) health->OnHealthChanged.Subscribe(this, &CharacterInfoHealth::HealthOnHealthChanged);
    RefreshHealth(StartHealth, false);
}

void CharacterInfoHealth::Dispose() {
    if (HealthComponent* health = HealthOf(_target.Get()))
        health->OnHealthChanged.Unsubscribe(this, &CharacterInfoHealth::HealthOnHealthChanged);
    _target.Reset();
    StopAll();
}

void CharacterInfoHealth::HealthOnHealthChanged(float health) { RefreshHealth(health, true); }

void CharacterInfoHealth::RefreshHealth(float health, bool isAnimate, Callback callback) {
    // A refresh stopped here during its delay does not get its callback called.
    StopAll();
    // With a start health of 120, health 30 gives 0.25 and 150 is clamped to 1. The test also
    // keeps a start health of 0 from being divided by.
    const float fill = StartHealth > 0.0f ? std::clamp(health / StartHealth, 0.0f, 1.0f) : 0.0f;
    engine::ui::Image* current = _currentHealthBar.Get();
    engine::ui::Image* falling = _fallingHealthBar.Get();
    engine::ui::Image* animated = falling;
    // From a shown fill of 0.5, a change to 0.8 moves the trailing bar to 0.8 and animates the
    // health bar; a change to 0.2 cuts the health bar and animates the trailing one. An equal fill
    // takes the second path.
    if (current && current->FillAmount() < fill) {
        if (falling) falling->SetFillAmount(fill);
        animated = current;
    } else if (current) {
        current->SetFillAmount(fill);
    }
    // With no image to animate, the callback runs at once even if animation was asked for.
    if (!isAnimate || !animated) {
        if (animated) animated->SetFillAmount(fill);
        if (callback) callback();
        return;
    }
    // The image may be destroyed during the delay or the fill, so the lambdas hold a reference and
    // check it on each use.
    const engine::Ref<engine::ui::Image> bar = animated;
    _delayCoroutine = DelayManager::Instance()->ExecuteInTimeUnscaled(
        _changeFillDelay,
        [this, bar, fill, callback] {
            // The delay has run out, so its handle is dropped; from here on StopAll works through
            // the stored tween.
            _delayCoroutine = {};
            engine::ui::Image* image = bar.Get();
            // With the image gone the callback is not called either.
            if (!image) return;
            engine::Tween tween =
                engine::Tweens::To<float>([bar] { return bar.Get() ? bar.Get()->FillAmount() : 0.0f; },
                                          [bar](const float& v) {
                                              if (engine::ui::Image* b = bar.Get()) b->SetFillAmount(v);
                                          },
                                          fill, _changeFillTime)
                    .SetUpdate(true)
                    .SetTarget(image);
            if (callback) tween.OnComplete(callback);
            // Kept so that StopAll can kill the fill midway.
            _startedTweeners.push_back(tween);
        },
        this);
}

void CharacterInfoHealth::StopAll() {
    // The manager is asked for only if it exists, as this also runs from Dispose.
    if (_delayCoroutine.IsRunning() && DelayManager::HasInstance())
        DelayManager::Instance()->StopExecuter(_delayCoroutine);
    _delayCoroutine = {};
    for (engine::Tween& tween : _startedTweeners) tween.Kill();
    _startedTweeners.clear();
}

void CharacterInfoHealth::Serialize(engine::Archive& ar) {
    ar.Field("_currentHealthBar", _currentHealthBar);
    ar.Field("_fallingHealthBar", _fallingHealthBar);
    ar.Field("_changeFillTime", _changeFillTime, 0.3f);
    ar.Field("_changeFillDelay", _changeFillDelay, 0.4f);
}

}  // namespace Quorvin
