#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/http/Http.h"
#include "engine/loop/FrameLoop.h"

namespace {

using namespace Engine;

// A TCP listener on 127.0.0.1 (ephemeral port) that accepts connections and
// either never answers or sends a fixed reply once it has read the request.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string reply = {}) : _reply(std::move(reply)) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(_listener, 8) != 0 || ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot open a loopback listener");
        }
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        _stopping = true;
        ::shutdown(_listener, SHUT_RDWR);
        ::close(_listener);
        _thread.join();
        for (int fd : _clients) ::close(fd);
    }

    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    void Serve() {
        while (!_stopping) {
            const int client = ::accept(_listener, nullptr, nullptr);
            if (client < 0) return;
            _clients.push_back(client);  // kept open so a silent server stays silent
            if (_reply.empty()) continue;
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            ::send(client, _reply.data(), _reply.size(), MSG_NOSIGNAL);
            ::shutdown(client, SHUT_WR);
        }
    }

    std::string _reply;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::vector<int> _clients;
    std::thread _thread;
};

std::string Reply(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override { FrameLoop::ResetForTests(); }
    void TearDown() override { Http::CancelAll(); }

    // Runs frames until the task ends; a generous wall-clock bound keeps a
    // broken transfer from hanging the suite.
    int RunUntilDone(const Task<HttpResponse>& task) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int frames = 0;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < giveUp) {
            FrameLoop::RunFrame(0.016f, 0.0);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    }
};

TEST_F(HttpTest, SilentServerEndsInATimeOutWhileFramesKeepRunning) {
    LoopbackServer silent;
    const Task<HttpResponse> task = Http::Get(silent.Url(), 0.3);
    EXPECT_FALSE(task.IsCompleted());
    const int frames = RunUntilDone(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_GT(frames, 10);
    EXPECT_NE(task.Result().error.find("timed out"), std::string::npos) << task.Result().error;
    EXPECT_EQ(task.Result().statusCode, 0);
    EXPECT_EQ(Http::ActiveCount(), 0u);
}

TEST_F(HttpTest, AnswersComeBackWithStatusBodyAndErrors) {
    struct Case {
        const char* name;
        std::string reply;
        std::size_t maxBody;
        long status;
        const char* body;
        const char* errorPart;  // empty: success
    };
    const Case cases[] = {
        {"success", Reply("200 OK", "{\"geoplugin_countryCode\":\"DE\"}"), 0, 200, "{\"geoplugin_countryCode\":\"DE\"}", ""},
        {"server error", Reply("503 Service Unavailable", "busy"), 0, 503, "busy", "503"},
        {"body too large", Reply("200 OK", std::string(5000, 'x')), 100, 200, "", "exceeds 100 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server(c.reply);
        const Task<HttpResponse> task = Http::Get(server.Url("/json.gp"), 5.0, c.maxBody);
        RunUntilDone(task);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        const HttpResponse& response = task.Result();
        EXPECT_EQ(response.statusCode, c.status);
        if (*c.errorPart == '\0') {
            EXPECT_TRUE(response.IsSuccess()) << response.error;
            EXPECT_EQ(response.body, c.body);
        } else {
            EXPECT_NE(response.error.find(c.errorPart), std::string::npos) << response.error;
        }
    }
}

TEST_F(HttpTest, RefusedConnectionFailsAndCancelledRequestEndsCancelled) {
    int port = 0;
    {
        LoopbackServer closed;  // its port is free again once it is gone
        port = std::stoi(closed.Url().substr(std::string("http://127.0.0.1:").size()));
    }
    const Task<HttpResponse> refused = Http::Get("http://127.0.0.1:" + std::to_string(port) + "/", 5.0);
    RunUntilDone(refused);
    ASSERT_TRUE(refused.IsCompletedSuccessfully());
    EXPECT_FALSE(refused.Result().IsSuccess());
    EXPECT_EQ(refused.Result().error.find("timed out"), std::string::npos) << refused.Result().error;

    LoopbackServer silent;
    HttpOptions options;
    options.timeoutSeconds = 30;
    const HttpRequest request = Http::Send(silent.Url(), options);
    FrameLoop::RunFrame(0.016f, 0.0);
    request.Cancel();
    EXPECT_TRUE(request.Completion().IsCanceled());
    EXPECT_EQ(Http::ActiveCount(), 0u);

    const Task<HttpResponse> badScheme = Http::Get("file:///etc/passwd", 5.0);
    RunUntilDone(badScheme);
    ASSERT_TRUE(badScheme.IsCompleted());
    EXPECT_FALSE(badScheme.Result().IsSuccess());
    EXPECT_TRUE(badScheme.Result().body.empty());
}

}  // namespace
