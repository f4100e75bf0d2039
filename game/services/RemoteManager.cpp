/*
 * Answers text requests from a cache, or joins them to the one running download of their address.
 * GetRemoteInfo queues the callback and starts a download for the first in the queue; Finish
 * empties that queue, keeps a good text and calls the callbacks. Cached and offline answers arrive
 * before GetRemoteInfo returns.
 */
#include "game/services/RemoteManager.h"

#include "engine/base/Log.h"
#include "engine/device/DeviceServices.h"
#include "engine/net/Reachability.h"

namespace Quorvin {

const std::string* RemoteManager::CachedText(const std::string& uri) const {
    auto it = _downloadedInfos.find(uri);
    return it == _downloadedInfos.end() ? nullptr : &it->second;
}

void RemoteManager::GetRemoteInfo(const std::string& uri, Callback callback) {
    if (const std::string* text = CachedText(uri)) {
        if (callback) callback(*text);
        return;
    }
    if (!engine::Reachability::IsReachable()) {
        if (callback) callback(std::string());
        return;
    }
    std::vector<Callback>& waiting = _pendingRequests[uri];
    // Queued before StartDownload, because without device services that calls Finish at once,
    // which must find the entry. An empty callback is queued too, so a request without one still
    // fills the cache.
    waiting.push_back(std::move(callback));
    if (waiting.size() == 1) StartDownload(uri);
}

void RemoteManager::StartDownload(const std::string& uri) {
    ++_downloadsStarted;
    engine::DeviceServices* devices = engine::DeviceServices::Current();
    if (!devices) {
        engine::Log::Warning("Remote: no device services; the download fails");
        Finish(uri, engine::HttpResponse{});
        return;
    }
    const engine::LifeWeak alive = Lifetime();
    devices->GetHttp().Get(engine::HttpRequest{uri},
                           [this, alive, uri](const engine::HttpResponse& response) {
                               if (alive.expired())
                                   return;  // the run ended while the download was on its way
                               Finish(uri, response);
                           });
}

void RemoteManager::Finish(const std::string& uri, const engine::HttpResponse& response) {
    auto it = _pendingRequests.find(uri);
    if (it == _pendingRequests.end()) return;
    // Taken out first: a callback may ask again (and so start a new download after a failure).
    std::vector<Callback> waiting = std::move(it->second);
    _pendingRequests.erase(it);
    const std::string text = response.Ok() ? response.text : std::string();
    // A good reply with an empty body is cached as well, so that address is not downloaded again.
    if (response.Ok()) _downloadedInfos[uri] = text;
    for (Callback& callback : waiting)
        if (callback) callback(text);
}

}  // namespace Quorvin
