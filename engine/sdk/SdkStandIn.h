#pragma once
// Local stand-ins for the third-party SDKs the game talks to (ad mediation, analytics,
// attribution, the social network, online services). Each sits behind the interface the game
// calls, does its work without any network, and runs its timers on real (unscaled) time: the
// application ticks every stand-in once a frame, at frame start, like SDK callbacks arriving
// on the main thread.
namespace engine {

class SdkStandIn {
public:
    virtual ~SdkStandIn() = default;
    // Once a frame with the real frame time. Notifications are raised from here, never from
    // inside the call that caused them.
    virtual void Tick(double unscaledDeltaSeconds) = 0;
};

}  // namespace engine
