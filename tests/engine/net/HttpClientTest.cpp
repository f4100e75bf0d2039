#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/Log.h"
#include "engine/runtime/Application.h"

using engine::HttpClient;
using engine::HttpResponse;
using engine::HttpResult;

namespace {

// A loopback port that was just free: bound to learn its number, then closed, so nothing listens.
int UnusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// One loopback connection answered with a body of unknown length (ended by closing) that is cut
// short by a reset. cpp-httplib always ends a connection with an orderly close, so this one answer
// comes from a plain socket.
class ResettingServer {
public:
    ResettingServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        ::listen(listener_, 1);
        socklen_t len = sizeof(addr);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~ResettingServer() {
        thread_.join();
        ::close(listener_);
    }
    int Port() const { return port_; }

private:
    void Serve() {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 30000) <= 0) return;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        const std::string answer =
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" +
            std::string(100, 'r');
        ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        linger reset{1, 0};  // closing now sends a reset, not an orderly end
        ::setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
        ::close(client);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// A loopback server on an ephemeral port, plus a client whose completions are counted as they
// are posted so the test can wait for the worker (real I/O) and then run the frame that
// delivers them.
class LoopbackHttp : public ::testing::Test {
protected:
    void SetUp() override {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello world", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            released_.wait(lock, [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(64 * 1024, 'x'), "text/plain");
        });
        server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string block(4096, 'y');
                for (int i = 0; i < 16; ++i)
                    sink.write(block.data(), block.size());
                sink.done();
                return true;
            });
        });
        server_.Get("/drop", [](const httplib::Request&, httplib::Response& res) {
            // Promises 1000 bytes, sends 100, then gives up: the connection closes mid-body.
            res.set_content_provider(1000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
                if (offset > 0) return false;
                const std::string part(100, 'z');
                sink.write(part.data(), part.size());
                return true;
            });
        });
        server_.Get("/drop-chunked", [](const httplib::Request&, httplib::Response& res) {
            // A chunked body that stops before its last chunk.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                if (offset > 0) return false;
                const std::string part(100, 'c');
                sink.write(part.data(), part.size());
                return true;
            });
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is ignored until the accept loop runs, so a quick test could leave the server
        // thread blocked for ever in TearDown: wait for the loop to start.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        ASSERT_TRUE(server_.is_running());
    }

    void TearDown() override {
        Release();
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    void Release() {
        std::lock_guard lock(mutex_);
        release_ = true;
        released_.notify_all();
    }

    // Blocks until `count` completions have been handed to the main thread (generous limit).
    bool WaitPosted(int count) {
        std::unique_lock lock(mutex_);
        return posted_cv_.wait_for(lock, std::chrono::seconds(30), [&] { return posted_ >= count; });
    }

    engine::MainThreadPoster CountingPoster() {
        return [this](std::function<void()> fn) {
            engine::MainThread::Post(std::move(fn));
            std::lock_guard lock(mutex_);
            ++posted_;
            posted_cv_.notify_all();
        };
    }

    // One request through a fresh client; the response as the main thread saw it.
    HttpResponse Fetch(engine::HttpRequest request) {
        std::optional<HttpResponse> got;
        HttpClient client(CountingPoster());
        const int before = posted_;
        client.Get(std::move(request), [&](const HttpResponse& r) { got = r; });
        EXPECT_TRUE(WaitPosted(before + 1));
        EXPECT_FALSE(got.has_value());  // not before the frame's main-thread step
        app_.Step();
        EXPECT_TRUE(got.has_value());
        return got.value_or(HttpResponse{});
    }

    engine::Application app_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    std::condition_variable posted_cv_;
    bool release_ = false;
    int posted_ = 0;
};

}  // namespace

TEST_F(LoopbackHttp, SuccessDeliversTheBodyOnTheMainThread) {
    const auto r = Fetch({Url("/hello")});
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.text, "hello world");
    EXPECT_TRUE(r.error.empty());
}

TEST_F(LoopbackHttp, FailuresReportWhatWentWrongAndAreLogged) {
    struct Case {
        std::string path;
        double timeout;
        std::size_t maxBytes;
        HttpResult result;
        long status;
        std::string errorPart;
    };
    const Case cases[] = {
        {"/missing", 10.0, 1024, HttpResult::ProtocolError, 404, "HTTP 404"},
        {"/slow", 0.2, 1024, HttpResult::Timeout, 0, "timed out"},
        {"/big", 10.0, 1024, HttpResult::TooLarge, 200, "larger than 1024 bytes"},
        {"/big-chunked", 10.0, 1024, HttpResult::TooLarge, 200, "larger than 1024 bytes"},
        {"/drop", 10.0, 4096, HttpResult::ConnectionError, 200, ""},
        {"/drop-chunked", 10.0, 4096, HttpResult::ConnectionError, 200, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        engine::LogCapture log;
        const auto r = Fetch({Url(c.path), c.timeout, c.maxBytes});
        EXPECT_EQ(r.result, c.result) << engine::ToString(r.result) << ": " << r.error;
        EXPECT_EQ(r.statusCode, c.status);
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
        EXPECT_FALSE(r.error.empty());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "HTTP GET " + Url(c.path) + " failed"));
    }
    // The 404 answer's own text is still handed over.
    engine::LogCapture quiet;
    EXPECT_EQ(Fetch({Url("/missing")}).text, "no such thing");
}

// A body whose length is unknown ends when the connection closes; a reset before an orderly close
// is a failure, not a short success. (An orderly close cannot be told from the end of the body.)
TEST_F(LoopbackHttp, ABodyOfUnknownLengthCutByAResetFails) {
    ResettingServer resetting;
    engine::LogCapture log;
    const auto r = Fetch({"http://127.0.0.1:" + std::to_string(resetting.Port()) + "/"});
    EXPECT_EQ(r.result, HttpResult::ConnectionError) << engine::ToString(r.result) << ": " << r.error;
    EXPECT_TRUE(r.text.empty());
    EXPECT_FALSE(r.error.empty());
}

TEST_F(LoopbackHttp, AQuickRequestIsNotHeldUpByASlowOne) {
    HttpClient client(CountingPoster());
    std::vector<std::string> order;
    client.Get({Url("/slow")}, [&](const HttpResponse& r) { order.push_back("slow:" + r.text); });
    client.Get({Url("/hello")}, [&](const HttpResponse& r) { order.push_back("hello:" + r.text); });
    ASSERT_TRUE(WaitPosted(1));
    app_.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"hello:hello world"}));
    EXPECT_EQ(client.InFlight(), 1);
    Release();
    ASSERT_TRUE(WaitPosted(2));
    app_.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"hello:hello world", "slow:late"}));
    EXPECT_EQ(client.InFlight(), 0);
}

TEST_F(LoopbackHttp, RefusedConnectionAndNonHttpAddressesFail) {
    const int closedPort = UnusedPort();
    engine::LogCapture log;
    auto r = Fetch({"http://127.0.0.1:" + std::to_string(closedPort) + "/"});
    EXPECT_EQ(r.result, HttpResult::ConnectionError);
    EXPECT_EQ(r.statusCode, 0);

    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "http://", ""}) {
        SCOPED_TRACE(url);
        r = Fetch({url});
        EXPECT_EQ(r.result, HttpResult::ConnectionError);
        EXPECT_NE(r.error.find("only http and https"), std::string::npos);
    }
}

TEST_F(LoopbackHttp, AwaitedTaskResumesWithTheResponse) {
    HttpClient client(CountingPoster());
    auto task = client.GetAsync({Url("/hello")});
    EXPECT_FALSE(task.IsCompleted());
    ASSERT_TRUE(WaitPosted(1));
    app_.Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result().text, "hello world");
}

TEST_F(LoopbackHttp, DestroyingTheClientAbandonsItsRequests) {
    bool called = false;
    {
        HttpClient client(CountingPoster());
        client.Get({Url("/slow")}, [&](const HttpResponse&) { called = true; });
    }
    Release();
    app_.RunFrames(3);
    EXPECT_FALSE(called);
}
