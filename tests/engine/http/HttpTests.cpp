/*
 * Sends requests to small servers on the loopback interface and checks how answers, failures,
 * cancellation and size limits reach the caller. Transfers advance while frames run, so
 * RunUntilDone drives the frame loop until a task ends. A failed transfer still completes its task
 * successfully and carries the failure in the response's error text; only a cancelled request ends
 * its task as cancelled.
 */
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/http/Http.h"
#include "engine/loop/FrameLoop.h"
#include "support/HostilePeers.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Engine;
using TestSupport::LoopbackServer;

class HttpTest : public ::testing::Test {
protected:
    void SetUp() override { FrameLoop::ResetForTests(); }
    // Transfers are tracked in static state, so one left over from a failed test would otherwise
    // run on into the next.
    void TearDown() override { Http::CancelAll(); }

    // Runs frames until the task ends; a generous wall-clock bound keeps a
    // broken transfer from hanging the suite.
    int RunUntilDone(const Task<HttpResponse>& task) {
        // Giving up is not reported here: the function just returns, and the caller's assertion on
        // the task's completion fails.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        int frames = 0;
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < giveUp) {
            FrameLoop::RunFrame(0.016f, 0.0);
            ++frames;
            // Leaves the server time to answer and keeps the loop from spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    }
};

TEST_F(HttpTest, SilentServerEndsInATimeOutWhileFramesKeepRunning) {
    LoopbackServer silent;
    // The server was given no reply, so only the limit of 0.3 s can end this request.
    const Task<HttpResponse> task = Http::Get(silent.Url(), 0.3);
    EXPECT_FALSE(task.IsCompleted());
    const int frames = RunUntilDone(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // A call that blocked until the time-out would leave hardly any frames to count.
    EXPECT_GT(frames, 10);
    EXPECT_NE(task.Result().error.find("timed out"), std::string::npos) << task.Result().error;
    // No status line ever arrived, so the code stays 0.
    EXPECT_EQ(task.Result().statusCode, 0);
    EXPECT_EQ(Http::ActiveCount(), 0u);
}

TEST_F(HttpTest, AnswersComeBackWithStatusBodyAndErrors) {
    struct Case {
        const char* name;
        std::string reply;
        // 0 sets no limit of its own; it does not mean that an empty body is required.
        std::size_t maxBody;
        long status;
        const char* body;
        const char* errorPart;  // empty: success
    };
    // A 503 arrives as a complete answer and still counts as an error. The oversized body keeps
    // its status of 200, because the status line came before the limit of 100 bytes was hit.
    const Case cases[] = {
        {"success", LoopbackServer::Reply(200, "{\"geoplugin_countryCode\":\"DE\"}"), 0, 200, "{\"geoplugin_countryCode\":\"DE\"}", ""},
        {"server error", LoopbackServer::Reply(503, "busy"), 0, 503, "busy", "503"},
        {"body too large", LoopbackServer::Reply(200, std::string(5000, 'x')), 100, 200, "", "exceeds 100 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server({c.reply});
        const Task<HttpResponse> task = Http::Get(server.Url("/json.gp"), 5.0, c.maxBody);
        RunUntilDone(task);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        const HttpResponse& response = task.Result();
        EXPECT_EQ(response.statusCode, c.status);
        // An empty errorPart marks a case that must succeed; for the others the error text has to
        // contain the part.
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
        // Cuts off the scheme and host; stoi reads the digits of the port and stops at whatever
        // follows them.
        port = std::stoi(closed.Url().substr(std::string("http://127.0.0.1:").size()));
    }
    const Task<HttpResponse> refused = Http::Get("http://127.0.0.1:" + std::to_string(port) + "/", 5.0);
    RunUntilDone(refused);
    ASSERT_TRUE(refused.IsCompletedSuccessfully());
    EXPECT_FALSE(refused.Result().IsSuccess());
    // A refused connection has to be reported as such, not as a request that ran out of its 5
    // seconds.
    EXPECT_EQ(refused.Result().error.find("timed out"), std::string::npos) << refused.Result().error;

    LoopbackServer silent;
    HttpOptions options;
    options.timeoutSeconds = 30;
    const HttpRequest request = Http::Send(silent.Url(), options);
    // Gives the transfer a frame to get going before it is cancelled.
    FrameLoop::RunFrame(0.016f, 0.0);
    request.Cancel();
    // No frame runs between the cancellation and these checks, so it must take effect at once,
    // both for the task and for the count of active transfers.
    EXPECT_TRUE(request.Completion().IsCanceled());
    EXPECT_EQ(Http::ActiveCount(), 0u);

    // Only web addresses may be fetched: a local file must give an error and none of its content.
    const Task<HttpResponse> badScheme = Http::Get("file:///etc/passwd", 5.0);
    RunUntilDone(badScheme);
    ASSERT_TRUE(badScheme.IsCompleted());
    EXPECT_FALSE(badScheme.Result().IsSuccess());
    EXPECT_TRUE(badScheme.Result().body.empty());
}

// The limit holds for what the body inflates to: a small gzip body that
// would grow to 256 MB fails the request, or is cut at the limit when the
// caller keeps a prefix.
TEST_F(HttpTest, BodiesAreCappedAfterDecompression) {
    const std::string bomb = TestSupport::HostilePeers::GzipBomb(std::size_t{256} << 20);
    // The same reply answers all three requests of this test.
    LoopbackServer server({TestSupport::HostilePeers::Raw("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n", bomb)});
    for (const bool keepPrefix : {false, true}) {
        SCOPED_TRACE(keepPrefix ? "prefix kept" : "refused");
        HttpOptions options;
        options.timeoutSeconds = 10;
        // 65536 bytes, the number the error text below must contain.
        options.maxBodyBytes = 64 * 1024;
        options.keepBodyPrefix = keepPrefix;
        const Task<HttpResponse> task = Http::Send(server.Url(), options).Completion();
        RunUntilDone(task);
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        const HttpResponse& response = task.Result();
        EXPECT_EQ(response.statusCode, 200);
        // Truncation is flagged only where a prefix was asked for; otherwise the same overrun is
        // an error.
        EXPECT_EQ(response.bodyTruncated, keepPrefix);
        if (keepPrefix) {
            EXPECT_TRUE(response.IsSuccess()) << response.error;
            // The body inflates to zero bytes, so the prefix is exactly as many of them as the
            // limit allows, no more and no fewer.
            EXPECT_EQ(response.body, std::string(64 * 1024, '\0'));
        } else {
            EXPECT_NE(response.error.find("exceeds 65536 bytes"), std::string::npos) << response.error;
        }
    }
    // Without a limit of its own a transfer still has the default one.
    const Task<HttpResponse> unlimited = Http::Get(server.Url(), 10.0);
    RunUntilDone(unlimited);
    ASSERT_TRUE(unlimited.IsCompletedSuccessfully());
    EXPECT_NE(unlimited.Result().error.find("exceeds"), std::string::npos) << unlimited.Result().error;
}

}  // namespace
