/*
 * Turns one spawn request into a flock of coins whose destruction events drive the reward
 * callbacks. Play blocks input if asked, takes coins from the pool, scatters them with
 * MoveToStartPoint, then schedules one PushToTarget per coin on a sequence. The end of a coin's
 * shrink tween counts as its arrival: it bounces the counter, destroys the coin and asks for
 * feedback. Each exit from Play that launches no coins goes through CompleteAtOnce, so the block
 * and both callbacks are still settled.
 */
#include "game/ui/CurrencyAnimationController.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/haptics/MulticallLockerManager.h"
#include "game/core/haptics/TapticManager.h"
#include "game/core/pools/PoolUtils.h"
#include "game/core/screens/ScreensManager.h"

namespace Quorvin {

// --- base ------------------------------------------------------------------------------------------

void CurrencyAnimationControllerBase::Play(const CurrencyAnimationSpawnInfo& info,
                                           CurrencyAnimationSettingsBase*, Callback, Callback) {
    if (info.ShouldBlockUi)
        if (ScreensManager* screens = ScreensManager::Instance()) screens->BlockUi();
}

// Returns without touching the flag when settings or a point is missing, so a failed request
// doesn't hold back a later bounce. The flag is shared by all points: a bounce on one point also
// suppresses a bounce on another.
void CurrencyAnimationControllerBase::BounceTargetPoint(CurrencyAnimationSettingsBase* settings,
                                                        engine::Transform* point) {
    if (_isBouncing || !settings) return;
    if (!point) point = targetCurrencyPoint.Get();
    if (!point) return;
    _isBouncing = true;
    _bounceTween = engine::TransformTweens::Scale(point, engine::Vector3(settings->TargetInteractScale),
                                                  settings->TargetInteractDuration);
    settings->TargetInteractCurve.ApplyTo(_bounceTween);
    _bounceTween.SetUpdate(true).SetLink(this).OnComplete([this] { _isBouncing = false; });
    // A point destroyed mid-bounce ends the tween silently; the next bounce may start again.
    _bounceTween.OnKill([this] { _isBouncing = false; });
}

// `blocked` must match the ShouldBlockUi that Play acted on, so that one block is paired with one
// release. The release comes first, so onComplete runs with this request's block already lifted.
void CurrencyAnimationControllerBase::CompleteAnimation(bool blocked, const Callback& onComplete) {
    if (blocked)
        if (ScreensManager* screens = ScreensManager::Instance()) screens->UnBlockUi();
    if (onComplete) onComplete();
}

// Keeps the order of a real flight: the reward is credited before completion is reported.
void CurrencyAnimationControllerBase::CompleteAtOnce(const CurrencyAnimationSpawnInfo& info,
                                                     const Callback& onComplete,
                                                     const Callback& onFirstArrival) {
    if (onFirstArrival) onFirstArrival();
    CompleteAnimation(info.ShouldBlockUi, onComplete);
}

void CurrencyAnimationControllerBase::PlaceAtSpawn(engine::Transform* t, const CurrencyAnimationSpawnInfo& info) {
    // An anchored position is applied just to a RectTransform; another kind of transform keeps the
    // position it had.
    if (info.IsAnchoredPosition) {
        if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(t))
            rect->SetAnchoredPosition({info.SpawnPosition.x, info.SpawnPosition.y});
    } else {
        t->SetPosition(info.SpawnPosition);
    }
    // Runs after placement because a world position also sets the depth. The local z is zeroed,
    // not the world z, which puts the coin level with its parent wherever that parent stands.
    if (!info.ShouldUseSpawnZPosition) {
        engine::Vector3 local = t->LocalPosition();
        local.z = 0.0f;
        t->SetLocalPosition(local);
    }
}

void CurrencyAnimationControllerBase::PlayCollideFeedback(AudioSystemUnit* sound,
                                                          TapticPlugin::ImpactFeedback taptic) {
    // One throttle check covers both sound and tap, so a refused arrival gives neither.
    if (!MulticallLockerUtils::TryPlay(collideIteractionMulticallInfo)) return;
    if (sound)
        if (SfxAudioSystem* sfx = SfxAudioSystem::Instance()) sfx->Play(sound);
    TapticPlugin::TapticManager::Instance()->Impact(taptic);
}

void CurrencyAnimationControllerBase::OnDestroy() { _bounceTween.Kill(); }

void CurrencyAnimationControllerBase::Serialize(engine::Archive& ar) {
    ar.Field("targetCurrencyPoint", targetCurrencyPoint);
    ar.Field("spawnCurrencyRoot", spawnCurrencyRoot);
    ar.Field("collideIteractionMulticallInfo", collideIteractionMulticallInfo,
             MulticallInfo::CoinsFinishFlyIteraction);
    ar.Field("_collideSound", _collideSound);
    ar.Field("_collideTaptic", _collideTaptic, TapticPlugin::ImpactFeedback::Light);
}

// --- tweened coins ---------------------------------------------------------------------------------

void CurrencyCustomFlyAnimationController::Play(const CurrencyAnimationSpawnInfo& info,
                                                CurrencyAnimationSettingsBase* settingsBase,
                                                Callback onComplete, Callback onFirstArrival) {
    // Comes before any check, so from here on each early return has to release the block through
    // CompleteAtOnce.
    CurrencyAnimationControllerBase::Play(info, settingsBase, onComplete, onFirstArrival);
    auto* settings = dynamic_cast<CurrencyCustomFlyAnimationSettings*>(settingsBase);
    if (!settings) {
        engine::Log::Error("CurrencyCustomFlyAnimationController on " + GetGameObject()->Name() +
                           ": the counter's settings are not CurrencyCustomFlyAnimationSettings");
        CompleteAtOnce(info, onComplete, onFirstArrival);
        return;
    }
    // An override replaces the settings' count even when it is 0, in which case no coin is made
    // and the callbacks run at once.
    const int count = info.ShouldOverrideSpawnCount ? info.OverridenSpawnCount : settings->CurrencyObjectsCount;
    CurrencyUiObject* prefab = settings->CurrencyPrefab.Get();
    if (count <= 0 || !prefab) {
        if (count > 0) engine::Log::Error("CurrencyCustomFlyAnimationSettings without a CurrencyPrefab");
        CompleteAtOnce(info, onComplete, onFirstArrival);
        return;
    }

    std::vector<engine::Ref<CurrencyUiObject>> coins;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = PoolUtils::GetFromPool(prefab->GetGameObject());
        CurrencyUiObject* coin = copy ? copy->GetComponent<CurrencyUiObject>() : nullptr;
        if (!coin) continue;
        // The order matters: the reset gives the coin a known local position under the root,
        // PlaceAtSpawn then moves it, and MoveToStartPoint reads that position as the centre of
        // the scatter.
        engine::Transform* t = coin->GetTransform();
        t->SetParent(spawnCurrencyRoot.Get(), true);
        t->SetLocalPosition(engine::Vector3(0.0f));
        t->SetLocalScale(settings->StartScale);
        PlaceAtSpawn(t, info);
        MoveToStartPoint(coin, *settings);
        coins.emplace_back(coin);
    }
    if (coins.empty()) {
        CompleteAtOnce(info, onComplete, onFirstArrival);
        return;
    }
    // Coin 0 credits the reward, the last coin ends the animation (with one coin, both in order).
    coins.front()->OnCurrencyObjectDestroyed.Subscribe(this, [onFirstArrival] {
        if (onFirstArrival) onFirstArrival();
    });
    const bool blocked = info.ShouldBlockUi;
    coins.back()->OnCurrencyObjectDestroyed.Subscribe(
        this, [blocked, onComplete] { CompleteAnimation(blocked, onComplete); });

    engine::Ref<CurrencyCustomFlyAnimationSettings> settingsRef(settings);
    engine::Sequence pushes = engine::Tweens::CreateSequence();
    // With the default settings, coin 0 leaves at 0.3 s and coin 9 at 0.3 + 9 * 0.05 = 0.75 s; its
    // 0.5 s flight then ends at 1.25 s. The coin is held by Ref and looked up again at launch,
    // since it may be gone by then.
    for (std::size_t i = 0; i < coins.size(); ++i) {
        const float at = settings->DelayBeforePush + static_cast<float>(i) * settings->DelayBetweenPushObjects;
        pushes.InsertCallback(at, [this, coin = coins[i], settingsRef] {
            if (CurrencyUiObject* c = coin.Get()) PushToTarget(c, settingsRef);
        });
    }
    pushes.SetUpdate(true).SetLink(this);
}

// The random point gives just the direction; the distance is drawn separately. For example, (0.3,
// 0.4) has length 0.5 and direction (0.6, 0.8), so a distance of 100 moves the coin by (60, 80,
// 0). A point almost at the centre gives a zero direction, which avoids dividing by zero and
// leaves the coin in place.
void CurrencyCustomFlyAnimationController::MoveToStartPoint(CurrencyUiObject* coin,
                                                            const CurrencyCustomFlyAnimationSettings& settings) {
    engine::Vector2 circle = engine::Random::InsideUnitCircle();
    const float length = std::sqrt(circle.x * circle.x + circle.y * circle.y);
    const engine::Vector3 direction =
        length <= 1e-5f ? engine::Vector3(0.0f) : engine::Vector3(circle.x / length, circle.y / length, 0.0f);
    const float distance = engine::Random::Range(0.0f, settings.SpreadOutRadius);

    coin->StopTweener();
    engine::Transform* t = coin->GetTransform();
    const float angle = t->LocalEulerAngles().z;
    const float turn = engine::Random::Range(-settings.SpreadOutRotation, settings.SpreadOutRotation);
    engine::Tween rotate =
        engine::TransformTweens::LocalEulerAxis(t, 2, angle + turn, settings.SpreadOutDuration).SetUpdate(true);
    engine::Tween move =
        engine::TransformTweens::Move(t, t->Position() + direction * distance, settings.SpreadOutDuration);
    settings.SpreadOutCurve.ApplyTo(move);
    move.SetUpdate(true);
    // Both tweens are kept on the coin so that PushToTarget can stop them before the flight
    // starts.
    coin->CurrentTweeners.push_back(rotate);
    coin->CurrentTweeners.push_back(move);
}

void CurrencyCustomFlyAnimationController::PushToTarget(CurrencyUiObject* coin,
                                                        engine::Ref<CurrencyCustomFlyAnimationSettings> settingsRef) {
    CurrencyCustomFlyAnimationSettings* settings = settingsRef.Get();
    engine::Transform* target = targetCurrencyPoint.Get();
    // Ends the scatter first, so two tweens don't move the coin at once. If DelayBeforePush is
    // shorter than SpreadOutDuration, the coin leaves from wherever it has got to.
    coin->StopTweener();
    // With nowhere to fly, the coin is destroyed right away, because the callbacks from Play hang
    // on its destruction.
    if (!settings || !target) {
        coin->DestroyObject();
        return;
    }
    engine::Transform* t = coin->GetTransform();
    // Read once at launch: a counter that moves during the flight is not followed.
    const engine::Vector3 goal = target->Position();
    const float duration = settings->PushDuration;
    // X and y are separate tweens with their own curves, so differing curves bend the path. Depth
    // is not animated.
    engine::Tween x = engine::TransformTweens::MoveAxis(t, 0, goal.x, duration);
    settings->XTransformCurve.ApplyTo(x);
    engine::Tween y = engine::TransformTweens::MoveAxis(t, 1, goal.y, duration);
    settings->YTransformCurve.ApplyTo(y);
    engine::Tween rotate = engine::TransformTweens::LocalEulerAxis(
        t, 2, t->LocalEulerAngles().z + settings->PushObjectRotation, duration);
    engine::Tween scale = engine::TransformTweens::Scale(t, engine::Vector3(0.0f), duration);
    settings->ScaleCurve.ApplyTo(scale);
    engine::Ref<CurrencyUiObject> coinRef(coin);
    // All four tweens share one duration, so the end of the shrink is also the moment the coin
    // reaches the goal.
    scale.OnComplete([this, coinRef, settingsRef] {
        BounceTargetPoint(settingsRef.Get(), nullptr);
        if (CurrencyUiObject* c = coinRef.Get()) c->DestroyObject();
        PlayCollideFeedback(_collideSound.Get(), _collideTaptic);
    });
    for (engine::Tween* tween : {&x, &y, &rotate, &scale}) {
        tween->SetUpdate(true).SetLink(this);
        coin->CurrentTweeners.push_back(*tween);
    }
}

}  // namespace Quorvin
