#pragma once
// Whether the device can reach the network, in the three values phone platforms report. The
// answer comes from a probe: by default the system's network interfaces; tests and the
// `--offline` switch install their own.
#include <functional>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

const char* ToString(NetworkReachability reachability);

class Reachability {
public:
    using Probe = std::function<NetworkReachability()>;

    // Asks the installed probe (cheap enough to call once a second).
    static NetworkReachability Current();
    static bool IsReachable() { return Current() != NetworkReachability::NotReachable; }
    // Installs a probe; returns the previous one. An empty probe restores the system probe.
    static Probe SetProbe(Probe probe);

    // Reads the interfaces: an interface that is up, running, not loopback and has an address
    // makes the network reachable; mobile-broadband interfaces (wwan, ppp, rmnet) count as the
    // carrier network, anything else as the local area network.
    static NetworkReachability SystemProbe();
};

// Installs a probe for a scope (tests) and puts the previous one back.
class ScopedReachabilityProbe {
public:
    explicit ScopedReachabilityProbe(Reachability::Probe probe)
        : previous_(Reachability::SetProbe(std::move(probe))) {}
    ~ScopedReachabilityProbe() { Reachability::SetProbe(std::move(previous_)); }
    ScopedReachabilityProbe(const ScopedReachabilityProbe&) = delete;
    ScopedReachabilityProbe& operator=(const ScopedReachabilityProbe&) = delete;

private:
    Reachability::Probe previous_;
};

}  // namespace engine
