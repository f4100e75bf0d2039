#pragma once
// One background thread driving every transfer of an HttpClient through a curl multi handle, so
// slow requests do not hold up quick ones. Completions are handed out on that thread.
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine::detail {

class CurlWorker {
public:
    using Done = std::function<void(HttpResponse)>;  // called on the worker thread

    CurlWorker();
    // Stops the thread; unfinished transfers are dropped without calling their Done.
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    void Submit(HttpRequest request, Done done);

private:
    struct Job;
    void Run();
    void Start(Job& job);
    void Finish(Job& job, int code);

    void* multi_ = nullptr;  // CURLM*
    std::mutex mutex_;
    std::vector<std::unique_ptr<Job>> incoming_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine::detail
