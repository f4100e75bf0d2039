/*
 * Runs GETs on a worker made for the first valid request and brings every outcome back through the
 * poster, including addresses refused up front. Completions share an alive flag and a counter with
 * the client and hold their own references, so they can still run after the client is gone.
 */
#include "engine/net/HttpClient.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/net/detail/CurlWorker.h"

namespace engine {

const char* ToString(HttpResult result) {
    switch (result) {
        case HttpResult::Success:
            return "Success";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::ProtocolError:
            return "ProtocolError";
        case HttpResult::Timeout:
            return "Timeout";
        case HttpResult::TooLarge:
            return "TooLarge";
    }
    return "?";
}

bool IsHttpUrl(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;  // a host must follow
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return url[prefix.size()] != '/';
    };
    return startsWith("http://") || startsWith("https://");
}

HttpClient::HttpClient(MainThreadPoster post)
    : post_(std::move(post)),
      alive_(std::make_shared<std::atomic<bool>>(true)),
      inFlight_(std::make_shared<std::atomic<int>>(0)) {}

HttpClient::~HttpClient() {
    // Cleared before the join, so completions already posted find it false and skip the caller's
    // callback.
    alive_->store(false);
    worker_.reset();  // joins the thread; abandoned requests never call back
}

void HttpClient::Get(HttpRequest request, HttpCallback done) {
    ++*inFlight_;
    // Runs on the main thread: logs, then hands the response to the caller.
    auto complete = [alive = alive_, inFlight = inFlight_, url = request.url,
                     done = std::move(done)](const HttpResponse& response) {
        // Balances the increment in Get. It comes before the alive check, so abandoned requests
        // are counted down too.
        --*inFlight;
        if (!alive->load()) return;
        if (!response.Ok())
            Log::Warningf("HTTP GET {} failed: {} ({})", url, ToString(response.result), response.error);
        if (done) done(response);
    };
    if (!IsHttpUrl(request.url)) {
        HttpResponse r;
        r.result = HttpResult::ConnectionError;
        r.error = "only http and https addresses are fetched";
        // Posted rather than called, so the caller never sees its callback run inside Get.
        post_([complete = std::move(complete), r = std::move(r)] { complete(r); });
        return;
    }
    if (!worker_) worker_ = std::make_unique<detail::CurlWorker>();
    // The inner callback holds a copy of the poster instead of `this`, so it does not depend on
    // the client's members.
    worker_->Submit(std::move(request),
                    [post = post_, complete = std::move(complete)](HttpResponse r) mutable {
                        post([complete = std::move(complete), r = std::move(r)] { complete(r); });
                    });
}

Task<HttpResponse> HttpClient::GetAsync(HttpRequest request) {
    TaskCompletionSource<HttpResponse> source;
    Get(std::move(request), [source](const HttpResponse& r) mutable { source.TrySetResult(r); });
    return source.GetTask();
}

}  // namespace engine
