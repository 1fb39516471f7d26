/*
 * Runs the binary with --timeline and checks the file it writes, one JSON object per line, against
 * the summary of the same run. ReadLines loads the file and TimesOf picks the game times of one
 * kind of event. One test uses a fixed script with known times, another a greedy player whose
 * guests and boss fights must match the summary one by one. The last covers timeline files that
 * cannot be created or written.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "support/BinaryRun.h"

using TestSupport::MakeTempDir;
using TestSupport::ReadFile;
using TestSupport::RunBistro;
using TestSupport::WriteFile;

namespace {

// Every line must hold a complete JSON value; parse throws on a blank or cut-off line, which fails
// the calling test.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::istringstream text(ReadFile(path));
    for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Times keep the order of the file, and events at the same moment stay as separate entries, so the
// size of the result is also the number of events.
std::vector<double> TimesOf(const std::vector<nlohmann::json>& lines, const std::string& event) {
    std::vector<double> times;
    for (const auto& line : lines) {
        if (line.at("event") == event) times.push_back(line.at("gameSeconds").get<double>());
    }
    return times;
}

}  // namespace

TEST(Timeline, SamplesEventsAndALastLineThatAgreesWithTheSummary) {
    const std::string dir = MakeTempDir("bistro-timeline");
    // The coins come a second before the purchases that need them, and both purchases share one
    // time to show that neither event is lost.
    WriteFile(dir + "/run.txt", "1 give Soft 500\n2 upgrade Attack\n2 upgrade Speed\n3 give Experience 40\n");
    const auto result = RunBistro({"--headless", "--seconds", "7", "--quiet", "--seed", "4", "--data-dir",
                                   dir + "/data", "--script", dir + "/run.txt", "--summary", dir + "/s.json",
                                   "--timeline", dir + "/t.jsonl", "--timeline-every", "2.5"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto lines = ReadLines(dir + "/t.jsonl");
    ASSERT_FALSE(lines.empty());

    // Samples start at 0 and follow every 2.5 s; the next one after 5.0 would be at 7.5, past the
    // end of the 7 s run.
    EXPECT_EQ(TimesOf(lines, "sample"), (std::vector<double>{0.0, 2.5, 5.0}));
    EXPECT_EQ(TimesOf(lines, "upgradeBought"), (std::vector<double>{2.0, 2.0}));
    EXPECT_EQ(TimesOf(lines, "levelUp"), (std::vector<double>{3.0}));
    // Equal neighbours are allowed because the two purchases both happen at 2.0.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_LE(lines[i - 1].at("gameSeconds").get<double>(), lines[i].at("gameSeconds").get<double>()) << i;
    }
    const auto bought =
        std::find_if(lines.begin(), lines.end(), [](const auto& l) { return l.at("event") == "upgradeBought"; });
    EXPECT_EQ(bought->at("stat"), "Attack");
    // The event carries the level reached by the purchase, not the one before it.
    EXPECT_EQ(bought->at("upgradeLevel"), 2);

    const auto& last = lines.back();
    // Earned counts what was given even though the two purchases spent 20 + 30 of it.
    EXPECT_EQ(last.at("softEarned").get<int>() - last.at("resources").at("Soft").get<int>(), 50);
    const auto summary = nlohmann::json::parse(ReadFile(dir + "/s.json"));
    // The closing line is written as its own kind of event, and its state must equal the summary's
    // key by key.
    EXPECT_EQ(last.at("event"), "end");
    for (const char* key : {"gameSeconds", "level", "resources", "upgradeLevels", "stageIndex", "waveIndex",
                            "stageState"}) {
        EXPECT_EQ(last.at(key), summary.at(key)) << key;
    }
}

TEST(Timeline, GuestsAndBossFightsOfTheGreedyPlayerAgreeWithTheSummary) {
    const std::string dir = MakeTempDir("bistro-timeline");
    const auto result = RunBistro({"--headless", "--seconds", "200", "--quiet", "--seed", "2", "--player", "greedy",
                                   "--data-dir", dir + "/data", "--summary", dir + "/s.json", "--timeline",
                                   dir + "/t.jsonl"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto lines = ReadLines(dir + "/t.jsonl");
    const auto summary = nlohmann::json::parse(ReadFile(dir + "/s.json"));

    const auto paid = TimesOf(lines, "guestPaid");
    // One guestPaid event stands for one served guest.
    EXPECT_EQ(static_cast<int>(paid.size()), summary.at("guestsServed").get<int>());
    ASSERT_FALSE(paid.empty());
    // An event carries the frame in which it happened; the summary looks after that frame.
    EXPECT_NEAR(paid.front(), summary.at("firsts").at("guestPaid").get<double>(), 1.0 / 60 + 1e-3);
    EXPECT_FALSE(TimesOf(lines, "upgradeBought").empty());

    std::vector<nlohmann::json> ended;
    for (const auto& line : lines) {
        if (line.at("event") == "bossFightEnded") ended.push_back(line);
    }
    const auto& fights = summary.at("bossFights");
    // Stops the test on different lengths, since the loop below uses one index for both lists.
    ASSERT_EQ(ended.size(), fights.size());
    ASSERT_FALSE(ended.empty()) << "the greedy player meets the first boss within 200 s";
    // Together with the check above, this means that every started fight also ended; one still
    // running at 200 s would make the counts differ.
    EXPECT_EQ(TimesOf(lines, "bossFightStarted").size(), fights.size());
    for (std::size_t i = 0; i < ended.size(); ++i) {
        // The timeline calls this key fightStageIndex where the summary has stageIndex, so it
        // cannot join the loop over shared keys.
        EXPECT_EQ(ended[i].at("fightStageIndex"), fights[i].at("stageIndex")) << i;
        for (const char* key : {"bossType", "result", "bossHealthLeft", "secondsLeft"}) {
            EXPECT_EQ(ended[i].at(key), fights[i].at(key)) << i << " " << key;
        }
    }
    EXPECT_EQ(lines.back().at("chefHealth").at("lowest"), summary.at("chefHealth").at("lowest"));
    EXPECT_EQ(lines.back().at("chefHealth").at("current"), summary.at("chefHealth").at("current"));
}

struct BadTimelineFile {
    std::string name;
    std::string path;  // "<dir>" stands for a fresh directory
    // The cases tell two failures apart: 2 when the file cannot be created, 1 when it opens but
    // cannot be written.
    int exitCode;
    std::string message;
};
void PrintTo(const BadTimelineFile& c, std::ostream* os) { *os << c.name; }

class TimelineFileFails : public ::testing::TestWithParam<BadTimelineFile> {};

TEST_P(TimelineFileFails, WithItsStatusAndMessage) {
    const std::string dir = MakeTempDir("bistro-timeline");
    std::string path = GetParam().path;
    // rfind from position 0 matches only at the start. The marker is five characters long, so
    // "<dir>/missing/t.jsonl" keeps "/missing/t.jsonl" behind the fresh directory.
    if (path.rfind("<dir>", 0) == 0) path = dir + path.substr(5);
    const auto result = RunBistro({"--headless", "--seconds", "1", "--data-dir", dir + "/data", "--timeline", path});
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.output;
    EXPECT_NE(result.output.find(GetParam().message), std::string::npos) << result.output;
}

// The missing folder already fails when the file is created. /dev/full can be opened on Linux, but
// writes to it report a full disk, so the error appears only when the timeline is written.
INSTANTIATE_TEST_SUITE_P(
    BadTimelineFiles, TimelineFileFails,
    ::testing::Values(BadTimelineFile{"MissingFolder", "<dir>/missing/t.jsonl", 2, "cannot create the timeline file"},
                      BadTimelineFile{"FullDevice", "/dev/full", 1, "Cannot write the timeline /dev/full"}),
    [](const auto& info) { return info.param.name; });
