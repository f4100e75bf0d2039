#pragma once
// When the rate-us prompt may show and where its store page is: the prompt first shows after
// MinutesIngameBeforeFirstShow minutes of play, then again every HoursBetweenShows hours until the
// player has rated; TestShow lets it show every time.
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/data/Archive.h"
#include "game/core/locator/MultiPlatformInfo.h"

namespace Quorvin {

class RateManagerConfig : public engine::ScriptableObject {
public:
    bool TestShow = false;
    int HoursBetweenShows = 24;
    int MinutesIngameBeforeFirstShow = 5;
    // The store page of each phone platform.
    MultiPlatformStringInfo _appLink;

    // The store page of the platform the game runs as.
    const std::string& AppLink() const { return _appLink.Value(); }

    void Serialize(engine::Archive& ar) override {
        ar.Field("TestShow", TestShow, false);
        ar.Field("HoursBetweenShows", HoursBetweenShows, 24);
        ar.Field("MinutesIngameBeforeFirstShow", MinutesIngameBeforeFirstShow, 5);
        ar.Field("_appLink", _appLink);
    }
};

}  // namespace Quorvin
