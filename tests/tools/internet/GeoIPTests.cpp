/*
 * Runs the country look-up against a scripted local server and checks the codes, stored settings,
 * event and log line it leaves. Start directs the look-up to the server and calls Init, then
 * RunUntil turns frames until it ends. A JSON object updates the codes it validly carries, three
 * failed requests complete with the known ones, and any other answer stops the look-up without
 * completing it. The look-up keeps static state, so table rows reset the fixture by hand.
 */
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Settings.h"
#include "tools/internet/GeoIP.h"
#include "tools/internet/GeoIPFixture.h"
#include "support/LoopbackServer.h"
#include "tools/support/LogCapture.h"

namespace {

using TestSupport::LoopbackServer;
using Velto::Tools::Internet::GeoIP;

class GeoIPTest : public InternetTests::GeoIPFixture {
protected:
    void SetUp() override {
        GeoIPFixture::SetUp();
        // Rows of one test share this fixture object, so entries of the previous row must go.
        _heard.clear();
    }

    // The address and the subscriber are in place before Init, so the request goes to the server
    // and the event cannot be missed. Rows expect a single entry, so the resets between them must
    // also drop the earlier subscriber.
    void Start(const LoopbackServer& server) {
        ::setenv(GeoIP::GeoPluginUrlEnvironment, server.Url().c_str(), 1);
        GeoIP::CountryCodeGotEvent.Add([this](const std::string& country, const std::string& region) {
            _heard.emplace_back(country, region);
        });
        GeoIP::Init();
    }

    std::vector<std::pair<std::string, std::string>> _heard;
};

TEST_F(GeoIPTest, AnswerUpdatesTheCodesItCarriesAndStoresThem) {
    struct Case {
        const char* name;
        std::string body;
        const char* country;
        const char* region;
    };
    // The codes are judged separately: with no region in the answer, FR replaces US while CA
    // stays. The length limit lies between the last two rows, where 17 characters are refused and
    // 16 accepted. The \n inside the raw string is a JSON escape, so the decoded country holds a
    // real line break.
    const Case cases[] = {
        {"both codes", R"({"geoplugin_countryCode": "DE", "geoplugin_regionCode": "BE", "other": 1})", "DE", "BE"},
        {"no region", R"({"geoplugin_countryCode": "FR"})", "FR", "CA"},
        {"null region", R"({"geoplugin_countryCode": "FR", "geoplugin_regionCode": null})", "FR", "CA"},
        // Outside input: only short printable strings count as codes.
        {"not codes", R"({"geoplugin_countryCode": 42, "geoplugin_regionCode": "ABCDEFGHIJKLMNOPQ"})", "US", "CA"},
        {"control characters", R"({"geoplugin_countryCode": "D\nE", "geoplugin_regionCode": "0123456789abcdef"})",
         "US", "0123456789abcdef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp for the first row, so a row begins by undoing it.
        TearDown();
        SetUp();
        ToolsTests::LogCapture log;
        LoopbackServer server({LoopbackServer::Reply(200, c.body)});
        Start(server);
        // Known codes are there at once.
        EXPECT_EQ(GeoIP::CountryCode(), "US");
        ASSERT_TRUE(RunUntil(GeoIP::IsCompleted, 10.0));

        EXPECT_EQ(GeoIP::CountryCode(), c.country);
        EXPECT_EQ(GeoIP::RegionCode(), c.region);
        EXPECT_EQ(Engine::Settings::GetString(GeoIP::PlayerPrefsCountryCode), c.country);
        EXPECT_EQ(Engine::Settings::GetString(GeoIP::PlayerPrefsRegionCode), c.region);
        // The event comes once and carries the final pair, including a code that was kept.
        EXPECT_EQ(_heard, (std::vector<std::pair<std::string, std::string>>{{c.country, c.region}}));
        const std::string line = std::string("[GeoIP] CountryCode: ") + c.country + ", RegionCode: " + c.region;
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_EQ(log.Lines().back().text, line);
        EXPECT_EQ(server.Requests(), 1);
    }
}

TEST_F(GeoIPTest, ThreeFailedRequestsCompleteWithTheKnownCodes) {
    // 70 * 1024 is 71,680 bytes of padding, above the 65,536 limit. The body is otherwise valid
    // and names DE, so a missing limit would show up as DE in place of US.
    const std::string oversized = R"({"geoplugin_countryCode": "DE", "pad": ")" + std::string(70 * 1024, 'x') + "\"}";
    struct Case {
        const char* name;
        std::string reply;
    };
    // A body of unknown length is stopped by the transfer itself, not by an announced size.
    const Case cases[] = {{"server error", LoopbackServer::Reply(500, "{}")},
                          {"body over 64 KiB", LoopbackServer::Reply(200, oversized)},
                          {"body over 64 KiB of unknown length", LoopbackServer::ReplyWithoutLength(200, oversized)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        LoopbackServer server({c.reply});
        Start(server);
        // Retry delays run on simulated time, so this limit is longer than for a single answer; at
        // 0.25 seconds a frame it allows 120 frames.
        ASSERT_TRUE(RunUntil(GeoIP::IsCompleted, 30.0));
        EXPECT_EQ(server.Requests(), 3);
        EXPECT_EQ(GeoIP::CountryCode(), "US");
        EXPECT_EQ(GeoIP::RegionCode(), "CA");
        EXPECT_EQ(_heard, (std::vector<std::pair<std::string, std::string>>{{"US", "CA"}}));

        // No fourth request, and a second Init starts nothing.
        GeoIP::Init();
        // Without a predicate, RunUntil uses up the 8 simulated seconds, or 32 frames, giving an
        // unwanted request time to appear. Its false result means nothing here.
        RunUntil(nullptr, 8.0);
        EXPECT_EQ(server.Requests(), 3);
        EXPECT_EQ(GeoIP::LoadAttemptsMade(), 3);
    }
}

TEST_F(GeoIPTest, AnswerThatIsNotAJsonObjectStopsWithoutRetryOrCompletion) {
    for (const char* body : {"[\"DE\"]", "not json"}) {
        SCOPED_TRACE(body);
        TearDown();
        SetUp();
        ToolsTests::LogCapture log;
        LoopbackServer server({LoopbackServer::Reply(200, body)});
        Start(server);
        // IsCompleted stays false in this case, so the error line is the sign that the answer was
        // handled.
        RunUntil([&] { return !log.Lines().empty(); }, 10.0);
        RunUntil(nullptr, 8.0);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text.rfind("[GeoIP] ", 0), 0u);
        EXPECT_FALSE(GeoIP::IsCompleted());
        EXPECT_TRUE(_heard.empty());
        EXPECT_EQ(server.Requests(), 1);
        EXPECT_EQ(GeoIP::CountryCode(), "US");
    }
}

}  // namespace
