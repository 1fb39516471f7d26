#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/BinaryRun.h"
#include "support/HostilePeers.h"

// Whatever the connectivity probe and the country look-up meet, the game
// starts, and the log says what happened to the probe in one line.
namespace {

using TestSupport::HostilePeer;

int LinesWith(const std::string& output, const std::string& text) {
    std::istringstream lines(output);
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.find(text) != std::string::npos) ++count;
    }
    return count;
}

class HostileNetworkTest : public testing::TestWithParam<HostilePeer> {};

TEST_P(HostileNetworkTest, StartUpFinishesAndSaysWhatHappened) {
    std::vector<std::unique_ptr<TestSupport::LoopbackServer>> servers;
    const std::string url = GetParam().start(servers);
    const std::string dir = TestSupport::MakeTempDir("bistro-hostile");
    const auto result = TestSupport::RunBistro(
        {"--headless", "--seconds", "2", "--data-dir", dir + "/data", "--summary", dir + "/s.json"},
        {"BISTRO_PROBE_URL=" + url, "BISTRO_GEOIP_URL=" + url, "BISTRO_PROBE_TIMEOUT=1"});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(LinesWith(result.output, "[GamePreloader] Scene Main is ready"), 1) << result.output;
    // The probe's own answer, the start-up giving up on it, or both (the
    // headless clock may pass the wait before the answer comes): each once.
    const int answers = LinesWith(result.output, "[InternetConnectionChecker] ");
    const int givenUp = LinesWith(result.output, "No answer from the connectivity probe within 1 s");
    EXPECT_LE(answers, 1) << result.output;
    EXPECT_LE(givenUp, 1) << result.output;
    EXPECT_GE(answers + givenUp, 1) << result.output;
    EXPECT_LE(LinesWith(result.output, "[GeoIP] "), 1) << result.output;
    EXPECT_LT(result.output.size(), 64u * 1024u) << "no body reaches the log";
}

INSTANTIATE_TEST_SUITE_P(Peers, HostileNetworkTest, testing::ValuesIn(TestSupport::HostilePeers::All()),
                         [](const testing::TestParamInfo<HostilePeer>& info) { return std::string(info.param.name); });

}  // namespace
