#pragma once
// A receiver of keyed events from the event bus (EventsManager).
#include <any>
#include <string>
#include <vector>

#include "engine/object/MonoBehaviour.h"

namespace Quorvin {

using EventParameters = std::vector<std::any>;

class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void OnEvent(const std::string& key, const EventParameters& parameters) = 0;
};

// A scene component that receives keyed events.
class EventHandlerBase : public engine::MonoBehaviour, public IEventHandler {
public:
    void OnEvent(const std::string& key, const EventParameters& parameters) override = 0;
};

}  // namespace Quorvin
