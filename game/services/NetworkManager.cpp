/*
 * Takes one reading at start-up, then has a routine repeat it and pass each reading through the
 * setter, so listeners hear only of changes.
 */
#include "game/services/NetworkManager.h"

#include "game/core/services/DelayManager.h"

namespace Quorvin {

NetworkManager::~NetworkManager() {
    _checkRoutine.Stop();
}

void NetworkManager::Initialize() {
    Singleton<NetworkManager>::Initialize();
    // Written straight to the field, so the first reading raises no event.
    _networkReachability = engine::Reachability::Current();
    if (DelayManager* delays = DelayManager::Instance())
        _checkRoutine = delays->ExecuteRoutine(CheckRoutine(this, Lifetime()));
}

void NetworkManager::SetNetworkReachability(engine::NetworkReachability value) {
    if (value == _networkReachability) return;
    _networkReachability = value;
    OnNetworkReachabilityChanged.Raise(value != engine::NetworkReachability::NotReachable);
}

engine::Routine NetworkManager::CheckRoutine(NetworkManager* self, engine::LifeWeak alive) {
    while (true) {
        co_await engine::WaitForSecondsRealtime{CheckFrequency};
        // The manager may have died during the wait, so its lifetime is tested before self is
        // touched.
        if (alive.expired()) co_return;
        self->SetNetworkReachability(engine::Reachability::Current());
    }
}

}  // namespace Quorvin
