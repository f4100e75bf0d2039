#pragma once
// String-keyed event bus: scene parts send keyed events (button keys, animation event keys,
// animator state exits) and the handlers subscribed under that key receive them. A handler that
// is also an engine object (a component) is dropped once it is destroyed.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Lifetime.h"
#include "game/core/services/IEventHandler.h"
#include "game/core/singletons/Singleton.h"

namespace Quorvin {

class EventsManager : public Singleton<EventsManager> {
public:
    struct EventHandlerInfo {
        IEventHandler* Handler = nullptr;
        // Removed after the next event of its key.
        bool ShouldAutoUnsubscribe = false;

        std::uint64_t id = 0;
        engine::LifeWeak life;
        bool tracked = false;
        bool Alive() const { return !tracked || !life.expired(); }
    };

    // The same handler may be subscribed more than once; each entry receives the event.
    void Subscribe(std::string_view key, IEventHandler* handler, bool shouldAutoUnsubscribe = false);
    // Removes the first entry of that handler under the key.
    void Unsubscribe(std::string_view key, IEventHandler* handler);
    // Every entry subscribed when the send starts receives the event in subscription order (an
    // entry removed meanwhile is skipped); then the auto-unsubscribing entries that received it
    // are removed.
    void Send(std::string_view key, const EventParameters& parameters = {});

    std::size_t HandlersCount(std::string_view key) const;

private:
    std::vector<EventHandlerInfo>* Find(std::string_view key);

    std::unordered_map<std::string, std::vector<EventHandlerInfo>> _handlersDictionary;
    std::uint64_t _nextId = 1;
};

}  // namespace Quorvin
