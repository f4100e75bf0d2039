#pragma once
// What the game asks of the platform's online services: initialise them for an environment.
#include <functional>
#include <string>

#include "engine/runtime/Task.h"

namespace engine {

enum class OnlineServicesState { Uninitialized, Initializing, Initialized, Failed };
const char* ToString(OnlineServicesState state);

struct OnlineServicesOptions {
    std::string environmentName = "production";
};

struct OnlineServicesResult {
    bool ok = false;
    std::string error;  // empty when ok
};

class IOnlineServices {
public:
    virtual ~IOnlineServices() = default;
    // `done` runs once with the outcome, later (never inside the call).
    virtual void Initialize(const OnlineServicesOptions& options,
                            std::function<void(const OnlineServicesResult&)> done = {}) = 0;
    virtual OnlineServicesState State() const = 0;
    virtual const std::string& EnvironmentName() const = 0;

    // The same as a task.
    Task<OnlineServicesResult> InitializeAsync(const OnlineServicesOptions& options) {
        TaskCompletionSource<OnlineServicesResult> source;
        Initialize(options, [source](const OnlineServicesResult& r) mutable { source.TrySetResult(r); });
        return source.GetTask();
    }
};

}  // namespace engine
