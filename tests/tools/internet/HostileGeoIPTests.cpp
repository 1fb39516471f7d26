#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Settings.h"
#include "support/HostilePeers.h"
#include "tools/internet/GeoIP.h"
#include "tools/internet/GeoIPFixture.h"
#include "tools/support/LogCapture.h"
#include "support/CaseName.h"

// Whatever the country look-up meets, it ends (or stops, for an answer that
// is not JSON) with the codes it knew or valid new ones, and one log line.
namespace {

using TestSupport::HostilePeer;
using Velto::Tools::Internet::GeoIP;

class HostileGeoIPTest : public InternetTests::GeoIPFixture, public testing::WithParamInterface<HostilePeer> {};

TEST_P(HostileGeoIPTest, EndsWithOneLineAndSoundCodes) {
    std::vector<std::unique_ptr<TestSupport::LoopbackServer>> servers;
    const std::string url = GetParam().start(servers);
    ::setenv(GeoIP::GeoPluginUrlEnvironment, url.c_str(), 1);
    ToolsTests::LogCapture log;
    GeoIP::SetRequestTimeout(0.5);
    GeoIP::Init();
    // Small steps: the time-outs run on the wall clock, the retry delays on frames.
    RunUntil([&] { return GeoIP::IsCompleted() || !log.Lines().empty(); }, 120.0, 0.05f);
    RunUntil(nullptr, 4.0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text.rfind("[GeoIP] ", 0), 0u) << log.Lines()[0].text;
    EXPECT_LT(log.Lines()[0].text.size(), 2048u);
    if (std::string(GetParam().name) == "RedirectToAnotherPort") {
        EXPECT_EQ(GeoIP::CountryCode(), "FR");
    } else {
        EXPECT_EQ(GeoIP::CountryCode(), "US") << log.Lines()[0].text;
        EXPECT_EQ(GeoIP::RegionCode(), "CA");
    }
    EXPECT_LE(GeoIP::LoadAttemptsMade(), GeoIP::MaxRetryAttemptsCount);
}

INSTANTIATE_TEST_SUITE_P(Peers, HostileGeoIPTest, testing::ValuesIn(TestSupport::HostilePeers::All()),
                         TestSupport::CaseName{});

}  // namespace
