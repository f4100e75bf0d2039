/*
 * Answers from an installed probe, or from the system's interface list when none is set. The probe
 * is one process-wide slot, so replacing it affects every caller of Current.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <string_view>

namespace engine {
namespace {
Reachability::Probe& Installed() {
    static Reachability::Probe probe;
    return probe;
}

// Matches by prefix: "wwan0" starts with "ww" and counts as carrier, "wlan0" does not. A name
// shorter than the prefix simply fails to match.
bool IsCarrierInterface(std::string_view name) {
    for (std::string_view prefix : {"ww", "ppp", "rmnet", "ccmni"})
        if (name.substr(0, prefix.size()) == prefix) return true;
    return false;
}
}  // namespace

const char* ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "?";
}

NetworkReachability Reachability::Current() {
    const Probe& probe = Installed();
    return probe ? probe() : SystemProbe();
}

Reachability::Probe Reachability::SetProbe(Probe probe) {
    Probe previous = std::move(Installed());
    Installed() = std::move(probe);
    return previous;
}

NetworkReachability Reachability::SystemProbe() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool lan = false;
    bool carrier = false;
    for (ifaddrs* it = list; it; it = it->ifa_next) {
        // getifaddrs can list an interface without an address, so the pointer is checked before
        // its family is read.
        if (!it->ifa_addr || !it->ifa_name) continue;
        const int family = it->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = it->ifa_flags;
        // Up means enabled, running means the link is operational; both are required. Loopback
        // exists even with no network.
        if (!(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK)) continue;
        if (IsCarrierInterface(it->ifa_name))
            carrier = true;
        else
            lan = true;
    }
    // The names and addresses belong to this list, so it is freed only after the loop.
    freeifaddrs(list);
    // The local network wins when both kinds are up.
    if (lan) return NetworkReachability::ReachableViaLocalAreaNetwork;
    if (carrier) return NetworkReachability::ReachableViaCarrierDataNetwork;
    return NetworkReachability::NotReachable;
}

}  // namespace engine
