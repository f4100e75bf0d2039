/*
 * Swaps the reachability probe for a scripted one and checks that leaving the scope brings the
 * system's answer back.
 */
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

using engine::NetworkReachability;
using engine::Reachability;

TEST(Reachability, InstalledProbeAnswersAndScopeRestoresTheSystemProbe) {
    const auto system = Reachability::SystemProbe();
    {
        NetworkReachability state = NetworkReachability::ReachableViaLocalAreaNetwork;
        // The lambda holds state by reference, so each assignment below changes the next answer
        // without installing a probe again.
        engine::ScopedReachabilityProbe scope([&] { return state; });
        EXPECT_TRUE(Reachability::IsReachable());
        state = NetworkReachability::ReachableViaCarrierDataNetwork;
        EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaCarrierDataNetwork);
        EXPECT_TRUE(Reachability::IsReachable());
        state = NetworkReachability::NotReachable;
        EXPECT_FALSE(Reachability::IsReachable());
    }
    EXPECT_EQ(Reachability::Current(), system);
}
