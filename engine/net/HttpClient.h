#pragma once
// HTTP text downloads. A GET runs on a background thread (libcurl) with a timeout and a size
// limit and completes on the main thread, in frame step 4, through engine::MainThread::Post:
// the callback runs exactly once with success or failure, never inside the Get() call. Failures
// are also logged. Only http and https addresses are fetched.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/MainThread.h"
#include "engine/runtime/Task.h"

namespace engine {

namespace detail {
class CurlWorker;
}

struct HttpRequest {
    std::string url;
    double timeoutSeconds = 10.0;        // whole transfer, connection included
    std::size_t maxBytes = 1024 * 1024;  // a longer body fails with TooLarge
};

enum class HttpResult {
    Success,          // a 2xx answer, body complete
    ConnectionError,  // no answer, refused, dropped mid-body (when that can be told), bad address
    ProtocolError,    // an answer that is not 2xx (404, 500...)
    Timeout,
    TooLarge,
};

const char* ToString(HttpResult result);

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    long statusCode = 0;  // 0 when no answer came
    std::string text;     // the body (also of a non-2xx answer); empty on other failures
    std::string error;    // what went wrong, for logs; empty on success

    bool Ok() const { return result == HttpResult::Success; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;
// Hands a completion to the main thread; MainThread::Post unless a test puts something around it.
using MainThreadPoster = std::function<void(std::function<void()>)>;

class HttpClient {
public:
    explicit HttpClient(MainThreadPoster post = &MainThread::Post);
    // Requests still running are abandoned: their callbacks are not called.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Get(HttpRequest request, HttpCallback done);
    // The same as a task, for `co_await client.GetAsync({url})`.
    Task<HttpResponse> GetAsync(HttpRequest request);

    // Requests whose completion has not yet run on the main thread.
    int InFlight() const { return inFlight_->load(); }

private:
    MainThreadPoster post_;
    std::unique_ptr<detail::CurlWorker> worker_;
    std::shared_ptr<std::atomic<bool>> alive_;
    std::shared_ptr<std::atomic<int>> inFlight_;
};

// True for "http://host..." and "https://host..." (scheme in any case).
bool IsHttpUrl(std::string_view url);

}  // namespace engine
