/*
 * Ties the game page and its keyed buttons to events for as long as they are in use. GameScreen
 * subscribes to state changes in Initialize and lets go in Hide; PointerKeysSender does the same
 * with a button's press and release between OnEnable and OnDisable. Both keep the subscription
 * tokens, with 0 meaning not subscribed.
 */
#include "game/flow/GameScreen.h"

#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/components/ButtonListener.h"
#include "game/core/services/EventsManager.h"
#include "game/core/states/GameStateManager.h"

namespace Quorvin {

void GameScreen::Initialize(ScreenShowRecord record) {
    ScreenBase::Initialize(record);
    // Drops a subscription left from an earlier Initialize without a Hide; otherwise its token
    // would be overwritten and the fight sound would play twice.
    StopListening();
    if (!GameStateManager::HasInstance()) return;
    if (GameStateManager* states = GameStateManager::Instance())
        _stateToken = states->OnGameStateChanged.Subscribe(this, [this](GameState s) { OnGameStateChanged(s); });
}

void GameScreen::Hide(ScreenHideRecord record) {
    ScreenBase::Hide(record);
    StopListening();
}

void GameScreen::StopListening() {
    if (_stateToken != 0 && GameStateManager::HasInstance())
        GameStateManager::Instance()->OnGameStateChanged.Unsubscribe(_stateToken);
    // Cleared even when the manager has gone, so a later call does not use a stale token.
    _stateToken = 0;
}

void GameScreen::OnGameStateChanged(GameState state) {
    if (state != GameState::Game) return;
    if (AudioSystemUnit* sound = _fightSound.Get())
        if (SfxAudioSystem* sfx = SfxAudioSystem::Instance()) sfx->Play(sound);
}

void GameScreen::Serialize(engine::Archive& ar) {
    ScreenBase::Serialize(ar);
    ar.Field("_drawPlane", _drawPlane);
    ar.Field("_fightSound", _fightSound);
}

void PointerKeysSender::OnEnable() {
    ButtonListener* listener = _listener.Get();
    if (!listener) return;
    // The listener actually subscribed to is remembered, so OnDisable unsubscribes from that one
    // even if `_listener` has been pointed elsewhere meanwhile.
    _listened = listener;
    _downToken = listener->EventPointerDown.Subscribe(this, [this] { EventsManager::Instance()->Send(_downKey, {}); });
    _upToken = listener->EventPointerUp.Subscribe(this, [this] { EventsManager::Instance()->Send(_upKey, {}); });
}

void PointerKeysSender::OnDisable() {
    if (ButtonListener* listener = _listened.Get()) {
        listener->EventPointerDown.Unsubscribe(_downToken);
        listener->EventPointerUp.Unsubscribe(_upToken);
    }
    _listened.Reset();
    _downToken = _upToken = 0;
}

void PointerKeysSender::Serialize(engine::Archive& ar) {
    ar.Field("_listener", _listener);
    ar.Field("_downKey", _downKey, std::string());
    ar.Field("_upKey", _upKey, std::string());
}

}  // namespace Quorvin
