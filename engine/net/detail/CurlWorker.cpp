#include "engine/net/detail/CurlWorker.h"

#include <curl/curl.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace engine::detail {
namespace {
void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
CURLM* Multi(void* m) {
    return static_cast<CURLM*>(m);
}
}  // namespace

struct CurlWorker::Job {
    HttpRequest request;
    Done done;
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto* job = static_cast<Job*>(user);
        const size_t bytes = size * count;
        if (job->body.size() + bytes > job->request.maxBytes) {
            job->tooLarge = true;
            return 0;  // aborts the transfer with CURLE_WRITE_ERROR
        }
        job->body.append(data, bytes);
        return bytes;
    }
};

CurlWorker::CurlWorker() {
    GlobalInitOnce();
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { Run(); });
}

CurlWorker::~CurlWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    curl_multi_wakeup(Multi(multi_));
    thread_.join();
    curl_multi_cleanup(Multi(multi_));
}

void CurlWorker::Submit(HttpRequest request, Done done) {
    auto job = std::make_unique<Job>();
    job->request = std::move(request);
    job->done = std::move(done);
    {
        std::lock_guard lock(mutex_);
        incoming_.push_back(std::move(job));
    }
    curl_multi_wakeup(Multi(multi_));
}

void CurlWorker::Start(Job& job) {
    CURL* e = curl_easy_init();
    job.easy = e;
    // Clamped to 1 ms .. 1 day before the cast: a timeout from data may be any double (this is
    // the worker thread, so nothing is logged here).
    const double wantedMs = job.request.timeoutSeconds * 1000.0;
    const long timeoutMs =
        static_cast<long>(std::isnan(wantedMs) ? 1.0 : std::clamp(wantedMs, 1.0, 86'400'000.0));
    curl_easy_setopt(e, CURLOPT_URL, job.request.url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeoutMs, 10000L));
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.request.maxBytes));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "engine-http/1");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Job::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &job);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.errorBuffer);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &job);
    curl_multi_add_handle(Multi(multi_), e);
}

void CurlWorker::Finish(Job& job, int code) {
    HttpResponse r;
    long status = 0;
    curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &status);
    r.statusCode = status;
    const auto result = static_cast<CURLcode>(code);
    const std::string detail = job.errorBuffer[0] ? job.errorBuffer : curl_easy_strerror(result);
    // A body cut short is a failure wherever libcurl can tell: a known length not reached and a
    // chunked body without its last chunk give CURLE_PARTIAL_FILE, a connection reset gives
    // CURLE_RECV_ERROR. A body of unknown length ends when the server closes the connection, and
    // an orderly close mid-body looks exactly like its end (also for a compressed body, whose
    // truncation libcurl does not report): such a body cannot be told from a complete one here.
    if (result == CURLE_OK) {
        r.text = std::move(job.body);
        if (status >= 200 && status < 300) {
            r.result = HttpResult::Success;
        } else {
            r.result = HttpResult::ProtocolError;
            r.error = fmt::format("HTTP {}", status);
        }
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        r.result = HttpResult::Timeout;
        r.error = fmt::format("timed out after {} s ({})", job.request.timeoutSeconds, detail);
    } else if (job.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        r.result = HttpResult::TooLarge;
        r.error = fmt::format("body larger than {} bytes", job.request.maxBytes);
    } else {
        r.result = HttpResult::ConnectionError;
        r.error = detail;
    }
    curl_multi_remove_handle(Multi(multi_), job.easy);
    curl_easy_cleanup(job.easy);
    job.easy = nullptr;
    job.done(std::move(r));
}

void CurlWorker::Run() {
    std::vector<std::unique_ptr<Job>> running;
    while (true) {
        {
            std::lock_guard lock(mutex_);
            if (stop_) break;
            for (auto& job : incoming_)
                running.push_back(std::move(job));
            incoming_.clear();
        }
        for (auto& job : running)
            if (!job->easy) Start(*job);

        int active = 0;
        curl_multi_perform(Multi(multi_), &active);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Job* job = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&job));
            const CURLcode code = msg->data.result;
            Finish(*job, code);
            std::erase_if(running, [job](const std::unique_ptr<Job>& j) { return j.get() == job; });
        }
        curl_multi_poll(Multi(multi_), nullptr, 0, 1000, nullptr);
    }
    for (auto& job : running) {
        if (!job->easy) continue;
        curl_multi_remove_handle(Multi(multi_), job->easy);
        curl_easy_cleanup(job->easy);
    }
}

}  // namespace engine::detail
