/*
 * Checks a connectivity probe that requests an address taken from the environment and reports
 * whether it was answered. CheckInternet leaves the status pending; frames turned by RunUntil then
 * bring the final status, one event and one log line. The tests cover a good answer, an HTTP
 * error, a refused connection and a page too large to be read whole. The checker is static, so the
 * fixture resets it around each test.
 */
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/internet/InternetConnectionChecker.h"
#include "tools/internet/InternetFixture.h"
#include "support/LoopbackServer.h"
#include "tools/support/LogCapture.h"

namespace {

using TestSupport::LoopbackServer;
using Velto::Tools::Internet::InternetConnectionChecker;
using Status = InternetConnectionChecker::Status;

class InternetConnectionCheckerTest : public InternetTests::InternetFixture {
protected:
    void SetUp() override {
        InternetFixture::SetUp();
        InternetConnectionChecker::ResetForTests();
    }
    // The override and the checker's state go first; the base then cancels requests still running
    // and restores the data directory.
    void TearDown() override {
        ::unsetenv(InternetConnectionChecker::PingIpEnvironment);
        InternetConnectionChecker::ResetForTests();
        InternetFixture::TearDown();
    }
};

TEST_F(InternetConnectionCheckerTest, ReportsTheAnswerOnceInALaterFrame) {
    struct Case {
        const char* name;
        int status;  // 0: nothing listens
        bool connected;
        const char* line;
    };
    // Lines are compared by prefix, which lets the last row stop after "error: ", where the
    // transfer adds its own wording.
    const Case cases[] = {
        {"answer", 200, true, "[InternetConnectionChecker] Connected"},
        {"HTTP error", 503, false, "[InternetConnectionChecker] Disconnected, error: HTTP error 503"},
        {"no server", 0, false, "[InternetConnectionChecker] Disconnected, error: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ToolsTests::LogCapture log;
        // Stays null in the row without a server, and otherwise lives to the end of the row so
        // that it can answer while frames run.
        std::unique_ptr<LoopbackServer> server;
        // Nothing is expected to listen on this loopback port, so the connection is refused
        // without leaving the machine.
        std::string url = "http://127.0.0.1:1/";
        if (c.status != 0) {
            server = std::make_unique<LoopbackServer>(std::vector<std::string>{LoopbackServer::Reply(c.status, "<html/>")});
            url = server->Url();
        }
        ::setenv(InternetConnectionChecker::PingIpEnvironment, url.c_str(), 1);

        std::vector<bool> heard;
        InternetConnectionChecker::CheckInternet();
        EXPECT_EQ(InternetConnectionChecker::ConnectionStatus(), Status::Pending);
        // Subscribing after the check has begun is early enough, because the result arrives in a
        // later frame and not inside CheckInternet.
        InternetConnectionChecker::OnConnectionCheckedEvent.Add([&heard](bool connected) { heard.push_back(connected); });
        // A second check while one is in flight waits for the same answer.
        InternetConnectionChecker::CheckInternet();

        ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 20.0));
        // One more simulated second gives a second event or log line the chance to appear before
        // the counts are checked.
        RunUntil(nullptr, 1.0);
        EXPECT_EQ(heard, std::vector<bool>{c.connected});
        EXPECT_EQ(InternetConnectionChecker::ConnectionStatus(), c.connected ? Status::Connected : Status::Disconnected);
        ASSERT_EQ(log.Lines().size(), 1u);
        // Being disconnected is an ordinary result for the checker, so it is logged at Info level
        // too.
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Info);
        EXPECT_EQ(log.Lines()[0].text.rfind(c.line, 0), 0u) << log.Lines()[0].text;
        if (c.status == 0) {
            // The transfer's own reason follows.
            EXPECT_GT(log.Lines()[0].text.size(), std::string(c.line).size());
        }
        // Both CheckInternet calls must have shared one request; the row without a server has
        // nothing to count.
        if (server) {
            EXPECT_EQ(server->Requests(), 1);
        }
    }
}

// Only the status counts: a page of any size is cut at the probe's limit
// and the probe still reports a connection, at once.
TEST_F(InternetConnectionCheckerTest, LargePageIsCutAndCountsAsAnAnswer) {
    ToolsTests::LogCapture log;
    // 20u << 20 is 20,971,520 bytes, or 20 MiB. With no length announced, the probe discovers the
    // size only while receiving.
    LoopbackServer server({LoopbackServer::ReplyWithoutLength(200, std::string(20u << 20, 'x'))});
    ::setenv(InternetConnectionChecker::PingIpEnvironment, server.Url().c_str(), 1);
    std::vector<bool> heard;
    InternetConnectionChecker::OnConnectionCheckedEvent.Add([&heard](bool connected) { heard.push_back(connected); });
    InternetConnectionChecker::CheckInternet();
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }, 20.0));
    EXPECT_EQ(heard, std::vector<bool>{true});
    ASSERT_EQ(log.Lines().size(), 1u);
    // The whole line is compared here, so a cut transfer must not leave an error text behind it.
    EXPECT_EQ(log.Lines()[0].text, "[InternetConnectionChecker] Connected");
}

}  // namespace
