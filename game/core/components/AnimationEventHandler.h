#pragma once
// Receivers of an asset's animation events: the clips call "OnEvent" with a key string, and each
// receiver turns the key into an effect, a sound or an event-bus key. A locked receiver ignores
// every event; a group forwards to its members, each with its own lock.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "game/core/audio/AudioSystemUnit.h"
#include "game/core/effects/EffectSpawner.h"

namespace Quorvin {

struct AnimationEventKeys {
    static constexpr std::string_view CommonTransitionAnimationShowed = "CommonTransitionAnimationShowed";
    static constexpr std::string_view FatalityFinish = "FatalityFinish";
};

class AnimationEventHandler : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    // The function name clip events use to reach these receivers.
    static constexpr std::string_view EventFunctionName = "OnEvent";

    AnimationEventHandler();

    // Nothing while locked; otherwise EventHandled.
    void OnEvent(const std::string& eventKey);
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool locked) { _isLocked = locked; }

    virtual void Serialize(engine::Archive& ar) { ar.Field("IsLocked", _isLocked, false); }

protected:
    virtual void EventHandled(const std::string& /*eventKey*/) {}

private:
    bool _isLocked = false;
};

class AnimationEffectEventHandler : public AnimationEventHandler {
public:
    struct EventInfo {
        std::string Key;
        engine::Ref<EffectSpawner> Effect;
        void Serialize(engine::Archive& ar) {
            ar.Field("Key", Key);
            ar.Field("Effect", Effect);
        }
    };
    std::vector<EventInfo> _eventInfos;

    void Serialize(engine::Archive& ar) override;

protected:
    void EventHandled(const std::string& eventKey) override;
};

class AnimationSoundsEventHandler : public AnimationEventHandler {
public:
    struct EventInfo {
        std::string Key;
        engine::Ref<AudioSystemUnit> Sound;
        void Serialize(engine::Archive& ar) {
            ar.Field("Key", Key);
            ar.Field("Sound", Sound);
        }
    };
    std::vector<EventInfo> _eventInfos;

    void Serialize(engine::Archive& ar) override;

protected:
    void EventHandled(const std::string& eventKey) override;
};

class AnimationKeysEventHandler : public AnimationEventHandler {
public:
    struct EventInfo {
        std::string Key;
        std::string EventKey;  // one of AnimationEventKeys
        void Serialize(engine::Archive& ar) {
            ar.Field("Key", Key);
            ar.Field("EventKey", EventKey);
        }
    };
    std::vector<EventInfo> _infos;

    void Serialize(engine::Archive& ar) override;

protected:
    void EventHandled(const std::string& eventKey) override;
};

class AnimationGroupEventHandler : public AnimationEventHandler {
public:
    std::vector<engine::Ref<AnimationEventHandler>> _handlers;

    void Serialize(engine::Archive& ar) override;

protected:
    void EventHandled(const std::string& eventKey) override;
};

}  // namespace Quorvin
