#pragma once
// What the game asks of the social network's SDK: initialise it (with a callback when done) and
// tell it the app was activated.
#include <functional>

namespace engine {

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // `onInitComplete` runs once initialisation has ended, whether or not it succeeded: check
    // IsInitialized() inside it.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace engine
