#pragma once
// What the loading stage tells the loading screen (and anyone else who listens): the overall
// start-up progress, 0 to 1, each time it changes, and the moment the main scene has been
// loaded and handed over. Handlers may be bound to an owner and end with it.
#include <functional>

#include "engine/base/Event.h"
#include "engine/base/Lifetime.h"

namespace GameLoading {

class ILoadingGameController {
public:
    virtual ~ILoadingGameController() = default;

    virtual engine::EventToken AddOnGameLoading(const engine::Trackable* owner,
                                                std::function<void(float)> handler) = 0;
    virtual void RemoveOnGameLoading(engine::EventToken token) = 0;
    virtual engine::EventToken AddOnSceneLoaded(const engine::Trackable* owner,
                                                std::function<void()> handler) = 0;
    virtual void RemoveOnSceneLoaded(engine::EventToken token) = 0;
};

}  // namespace GameLoading
