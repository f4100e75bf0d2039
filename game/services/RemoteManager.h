#pragma once
// Texts downloaded once per address and kept for the run. Callers asking for an address whose
// download is running wait for it; every waiting caller is answered in the order it asked, with
// the text, or with the empty text when the download failed (only a 2xx reply counts) or the
// network is not reachable. A failed address is downloaded again on the next request.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "game/core/singletons/Singleton.h"

namespace Quorvin {

class RemoteManager : public Singleton<RemoteManager> {
public:
    using Callback = std::function<void(const std::string&)>;

    void GetRemoteInfo(const std::string& uri, Callback callback);

    // The text downloaded for `uri`, or null.
    const std::string* CachedText(const std::string& uri) const;
    bool IsDownloading(const std::string& uri) const { return _pendingRequests.count(uri) > 0; }
    // Downloads started so far (each one GET).
    int DownloadsStarted() const { return _downloadsStarted; }

private:
    void StartDownload(const std::string& uri);
    void Finish(const std::string& uri, const engine::HttpResponse& response);

    std::map<std::string, std::string> _downloadedInfos;
    std::map<std::string, std::vector<Callback>> _pendingRequests;
    int _downloadsStarted = 0;
};

}  // namespace Quorvin
