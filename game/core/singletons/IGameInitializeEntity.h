#pragma once
// Contract of the objects a start-up step creates and then awaits.
#include "engine/runtime/Task.h"

namespace GameLoading {

class IGameInitializeEntity {
public:
    virtual ~IGameInitializeEntity() = default;
    virtual bool IsCreated() const = 0;
    // Finishes when the object is ready for the game (most are ready at once).
    virtual engine::Task<> LoadingAwait() = 0;
    // Makes this object the singleton instance of its class (creating it when needed).
    virtual void CreateInitializeEntity() = 0;
};

}  // namespace GameLoading
