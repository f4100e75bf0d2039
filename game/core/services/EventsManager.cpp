/*
 * Keeps a list of handler entries for each key and delivers an event over a snapshot of that list.
 * Subscribe gives every entry its own id, by which Send tells whether a snapshot entry is still
 * listed and which entries received the event. Dead tracked entries are purged by Send for its
 * key; Unsubscribe and HandlersCount only pass over them.
 */
#include "game/core/services/EventsManager.h"

#include <algorithm>
#include <unordered_set>

namespace Quorvin {

// Null for a key never subscribed. The pointer survives the adding of other keys, since a rehash
// does not move the map's elements.
std::vector<EventsManager::EventHandlerInfo>* EventsManager::Find(std::string_view key) {
    auto it = _handlersDictionary.find(std::string(key));
    return it == _handlersDictionary.end() ? nullptr : &it->second;
}

void EventsManager::Subscribe(std::string_view key, IEventHandler* handler, bool shouldAutoUnsubscribe) {
    EventHandlerInfo info;
    info.Handler = handler;
    info.ShouldAutoUnsubscribe = shouldAutoUnsubscribe;
    // A handler that unsubscribes and subscribes again during a Send gets a new id, so its old
    // snapshot entry is skipped.
    info.id = _nextId++;
    // A handler that is not Trackable always counts as alive, so it must unsubscribe before it is
    // destroyed.
    if (auto* trackable = dynamic_cast<const engine::Trackable*>(handler)) {
        info.life = trackable->Lifetime();
        info.tracked = true;
    }
    _handlersDictionary[std::string(key)].push_back(std::move(info));
}

void EventsManager::Unsubscribe(std::string_view key, IEventHandler* handler) {
    auto* list = Find(key);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [handler](const EventHandlerInfo& e) {
        // The Alive test keeps a dead entry from matching a new handler at the same address.
        return e.Handler == handler && e.Alive();
    });
    if (it != list->end()) list->erase(it);
}

void EventsManager::Send(std::string_view key, const EventParameters& parameters) {
    auto* list = Find(key);
    if (!list) return;
    const std::string keyText(key);
    const std::vector<EventHandlerInfo> copy = *list;
    std::unordered_set<std::uint64_t> received;
    for (const EventHandlerInfo& entry : copy) {
        // Handlers may change the lists (and destroy each other) while this runs.
        auto* current = Find(key);
        if (!current) break;
        const bool stillSubscribed = std::any_of(current->begin(), current->end(),
                                                 [&](const EventHandlerInfo& e) { return e.id == entry.id; });
        if (!stillSubscribed || !entry.Alive() || !entry.Handler) continue;
        received.insert(entry.id);
        entry.Handler->OnEvent(keyText, parameters);
    }
    auto* current = Find(key);
    if (!current) return;
    // Last to first, as unsubscribing walks; entries added during the dispatch are kept.
    for (auto i = static_cast<long>(current->size()) - 1; i >= 0; --i) {
        // Erasing entry 2 of 0 to 3 shifts only entry 3, already visited.
        const EventHandlerInfo& e = (*current)[static_cast<std::size_t>(i)];
        if (!e.Alive() || (e.ShouldAutoUnsubscribe && received.count(e.id)))
            current->erase(current->begin() + i);
    }
}

std::size_t EventsManager::HandlersCount(std::string_view key) const {
    auto it = _handlersDictionary.find(std::string(key));
    if (it == _handlersDictionary.end()) return 0;
    return static_cast<std::size_t>(std::count_if(it->second.begin(), it->second.end(),
                                                  [](const EventHandlerInfo& e) { return e.Alive(); }));
}

}  // namespace Quorvin
