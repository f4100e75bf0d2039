/*
 * Ties the popup's show and hide to UI blocking, sounds and one bus subscription. Initialize keeps
 * the show record, Show starts listening, and the bus key arriving at OnEvent runs the record's
 * callback through InvokeShow. Hide registers the unblocking before the base hide and then stops
 * listening.
 */
#include "game/core/ui/CommonTransitionPopup.h"

#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/screens/ScreensManager.h"
#include "game/core/services/EventsManager.h"

namespace Quorvin {

namespace {
void PlaySound(AudioSystemUnit* unit) {
    if (!unit) return;
    if (SfxAudioSystem* sfx = SfxAudioSystem::Instance()) sfx->Play(unit);
}
}  // namespace

void CommonTransitionPopup::Initialize(ScreenShowRecord record) {
    PopupBase::Initialize(record);
    // A record of another type casts to null; the popup still shows, but InvokeShow has nothing to
    // run.
    _currentShowInfo = std::dynamic_pointer_cast<CommonTransitionPopupShowInfo>(record);
}

void CommonTransitionPopup::Show() {
    const bool wasActive = IsActive();
    PopupBase::Show();
    // Only a change from inactive to active passes, so a repeated Show neither blocks the UI again
    // nor replays the sound.
    if (wasActive || !IsActive()) return;  // the show did not go ahead
    if (ScreensManager* screens = ScreensManager::Instance()) screens->BlockUi();
    PlaySound(_showSound.Get());
    if (!_subscribed) {
        EventsManager::Instance()->Subscribe(AnimationShowedKey, this);
        _subscribed = true;
    }
}

void CommonTransitionPopup::Hide(ScreenHideRecord record) {
    const bool wasActive = IsActive();
    if (wasActive) {
        // Subscribed before the hide, so a hide without animation unblocks at once.
        if (_unblockToken) OnHide.Unsubscribe(_unblockToken);
        _unblockToken = OnHide.Subscribe(this, [] {
            if (ScreensManager* screens = ScreensManager::Instance()) screens->UnBlockUi();
        });
    }
    PopupBase::Hide(record);
    // A hide without a record, or one made at creation, is silent.
    if (record && !record->IsCreationHide) PlaySound(_hideSound.Get());
    Unsubscribe();
    // A pending hide keeps the token, so the next Hide from an active state replaces the handler
    // instead of adding a second.
    if (!IsHidePending()) _unblockToken = 0;
}

void CommonTransitionPopup::OnEvent(const std::string& key, const EventParameters&) {
    if (key == AnimationShowedKey) InvokeShow();
}

void CommonTransitionPopup::InvokeShow() {
    if (_currentShowInfo && _currentShowInfo->ShowCallback) {
        // The copy keeps the function alive if the callback leads to Initialize, which replaces
        // _currentShowInfo.
        std::function<void()> callback = _currentShowInfo->ShowCallback;  // it may show the curtain again
        callback();
    }
}

void CommonTransitionPopup::Unsubscribe() {
    if (_subscribed && EventsManager::HasInstance())
        EventsManager::Instance()->Unsubscribe(AnimationShowedKey, this);
    // Cleared either way, so OnDestroy after Hide does nothing more here.
    _subscribed = false;
}

void CommonTransitionPopup::OnDestroy() {
    Unsubscribe();
    PopupBase::OnDestroy();
}

void CommonTransitionPopup::Serialize(engine::Archive& ar) {
    PopupBase::Serialize(ar);
    ar.Field("_showSound", _showSound);
    ar.Field("_hideSound", _hideSound);
}

}  // namespace Quorvin
