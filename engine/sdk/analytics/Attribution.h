#pragma once
// What the game asks of an attribution SDK: initialise with the developer key and app id, start,
// and hear the install's conversion data and any deep link the app was opened with.
#include <string>

#include "engine/base/Event.h"

namespace engine {

enum class DeepLinkStatus { Found, NotFound, Error };

struct DeepLinkResult {
    DeepLinkStatus status = DeepLinkStatus::NotFound;
    std::string deepLinkValue;  // the link's key when found
    std::string error;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void Initialize(const std::string& devKey, const std::string& appId) = 0;
    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;

    // Conversion data and app-open attribution come as JSON object text.
    Event<const std::string&> OnConversionDataSuccess;
    Event<const std::string&> OnConversionDataFail;
    Event<const std::string&> OnAppOpenAttribution;
    Event<const std::string&> OnAppOpenAttributionFailure;
    Event<const DeepLinkResult&> OnDeepLink;
};

}  // namespace engine
