#pragma once
// A scripted walk through the ads for headless whole-program runs (`--demo ads`): once the ads
// facade has initialised it shows a rewarded video as soon as one is loaded, then, when the ad
// lock has passed, an interstitial, logging each outcome. The stand-in closes the ads (by script
// or after --ads-close-after); the analytics file then holds the events of both.
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Routine.h"

namespace Quorvin {

class AdsDemoFlow : public engine::MonoBehaviour {
public:
    static constexpr const char* RewardedPlacement = "demo_rewarded";
    static constexpr const char* InterstitialPlacement = "DemoInterstitial";

    float _waitLimitSeconds = 60.0f;  // real seconds to wait for each ad to be loaded

    void Start() override;
    bool IsDone() const { return _done; }

    void Serialize(engine::Archive& ar) { ar.Field("_waitLimitSeconds", _waitLimitSeconds, 60.0f); }

private:
    engine::Routine Walk();

    bool _done = false;
};

}  // namespace Quorvin
