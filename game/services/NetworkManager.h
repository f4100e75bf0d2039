#pragma once
// Network reachability as the platform reports it, read again every second of real time for the
// whole run. A change (also between the two reachable kinds) raises OnNetworkReachabilityChanged
// with whether the network is reachable now.
#include "engine/base/Event.h"
#include "engine/net/Reachability.h"
#include "engine/runtime/Routine.h"
#include "game/core/singletons/Singleton.h"

namespace Quorvin {

class NetworkManager : public Singleton<NetworkManager> {
public:
    static constexpr float CheckFrequency = 1.0f;  // real seconds between two reads

    engine::Event<bool> OnNetworkReachabilityChanged;

    ~NetworkManager() override;
    void Initialize() override;

    bool HasNetwork() const { return _networkReachability != engine::NetworkReachability::NotReachable; }
    engine::NetworkReachability NetworkReachability() const { return _networkReachability; }
    // Stores a changed value and raises the change event; the same value does nothing.
    void SetNetworkReachability(engine::NetworkReachability value);

private:
    static engine::Routine CheckRoutine(NetworkManager* self, engine::LifeWeak alive);

    engine::NetworkReachability _networkReachability = engine::NetworkReachability::NotReachable;
    engine::RoutineHandle _checkRoutine;
};

}  // namespace Quorvin
