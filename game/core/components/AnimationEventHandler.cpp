/*
 * Takes animation events that carry a key string and routes them to an effect, a sound, an
 * event-bus message or a group of other handlers. The base class registers one callback and checks
 * the lock, then the virtual EventHandled picks the reaction. The table-driven handlers search
 * their entries in order and act on the first matching key; an unknown key does nothing.
 */
#include "game/core/components/AnimationEventHandler.h"

#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/effects/EffectsUtils.h"
#include "game/core/services/EventsManager.h"

namespace Quorvin {

// The lambda keeps a raw this, so the registration belongs to this very object. It runs only when
// an event arrives, by which time the virtual call in OnEvent reaches the derived class.
AnimationEventHandler::AnimationEventHandler() {
    AddAnimationEventHandler(std::string(EventFunctionName),
                             [this](const engine::AnimationEvent& e) { OnEvent(e.stringParameter); });
}

void AnimationEventHandler::OnEvent(const std::string& eventKey) {
    if (_isLocked) return;
    EventHandled(eventKey);
}

void AnimationEffectEventHandler::Serialize(engine::Archive& ar) {
    AnimationEventHandler::Serialize(ar);
    ar.Field("_eventInfos", _eventInfos);
}

// The return after a match means a later entry with the same key is never reached, even when the
// first one's effect is gone and nothing spawns.
void AnimationEffectEventHandler::EventHandled(const std::string& eventKey) {
    for (const EventInfo& info : _eventInfos) {
        if (info.Key != eventKey) continue;
        if (EffectSpawner* spawner = info.Effect.Get()) EffectsUtils::Spawn(spawner);
        return;
    }
}

void AnimationSoundsEventHandler::Serialize(engine::Archive& ar) {
    AnimationEventHandler::Serialize(ar);
    ar.Field("_eventInfos", _eventInfos);
}

void AnimationSoundsEventHandler::EventHandled(const std::string& eventKey) {
    for (const EventInfo& info : _eventInfos) {
        if (info.Key != eventKey) continue;
        if (SfxAudioSystem* sfx = SfxAudioSystem::Instance()) sfx->Play(info.Sound.Get());
        return;
    }
}

void AnimationKeysEventHandler::Serialize(engine::Archive& ar) {
    AnimationEventHandler::Serialize(ar);
    ar.Field("_infos", _infos);
}

void AnimationKeysEventHandler::EventHandled(const std::string& eventKey) {
    for (const EventInfo& info : _infos) {
        if (info.Key != eventKey) continue;
        EventsManager::Instance()->Send(info.EventKey);
        return;
    }
}

void AnimationGroupEventHandler::Serialize(engine::Archive& ar) {
    AnimationEventHandler::Serialize(ar);
    ar.Field("_handlers", _handlers);
}

void AnimationGroupEventHandler::EventHandled(const std::string& eventKey) {
    // A copy: a member may change the list while it handles the event.
    const std::vector<engine::Ref<AnimationEventHandler>> handlers = _handlers;
    // Members are entered through OnEvent rather than EventHandled so that each one's own lock
    // still counts. Skipping this object stops a group listed in itself from calling itself
    // without end.
    for (const auto& ref : handlers)
        if (AnimationEventHandler* handler = ref.Get(); handler && handler != this)
            handler->OnEvent(eventKey);
}

}  // namespace Quorvin
