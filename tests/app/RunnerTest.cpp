/*
 * Runs the game with temporary directories and judges it by its exit status, its output and the
 * JSON files it leaves. The tests cover frame counts and game time under scripts and pauses,
 * refused command lines (status 2), content or a data directory that stops the start-up (status
 * 3), and a final save that fails (status 1). Tests that alter content work on a copy, so the
 * source tree stays as it was. The exit status is checked before a summary is parsed, since a
 * failed run may not have written one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <filesystem>

#include "support/BinaryRun.h"
#include "support/CaseName.h"

using TestSupport::MakeTempDir;
using TestSupport::ReadFile;
using TestSupport::RunBistro;
using TestSupport::WriteFile;

TEST(Runner, HeadlessRunWritesSummary) {
    const std::string dir = MakeTempDir("bistro-runner");
    const auto result = RunBistro({"--headless", "--seconds", "10", "--quiet", "--seed", "3", "--data-dir",
                                   dir + "/data", "--summary", dir + "/s.json"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto summary = nlohmann::json::parse(ReadFile(dir + "/s.json"));
    EXPECT_DOUBLE_EQ(summary.at("gameSeconds").get<double>(), 10.0);
    // No --fps is given, so this pins the default rate: 600 frames in 10 seconds are 60 a second.
    EXPECT_EQ(summary.at("frames").get<long long>(), 600);
    EXPECT_GE(summary.at("wallSeconds").get<double>(), 0.0);
}

TEST(Runner, ScriptQuitEndsTheRunEarly) {
    const std::string dir = MakeTempDir("bistro-runner");
    WriteFile(dir + "/run.txt", "1 pause\n1.5 resume\n2 quit\n");
    const auto result = RunBistro({"--headless", "--seconds", "30", "--quiet", "--fps", "10", "--data-dir",
                                   dir + "/data", "--script", dir + "/run.txt", "--summary", dir + "/s.json"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto summary = nlohmann::json::parse(ReadFile(dir + "/s.json"));
    // Game time runs on through the pause, so the quit comes at 2.0 and not at 1.5. At 10 frames a
    // second that is 20 frames, less the 5 that fall in the pause.
    EXPECT_DOUBLE_EQ(summary.at("gameSeconds").get<double>(), 2.0);
    EXPECT_EQ(summary.at("frames").get<long long>(), 15) << "no frame runs between 1 and 1.5";
}

// A phone in the background: a 60-second key neither refills while paused
// nor is the time lost; the first frame after the resume sees the 290 seconds
// and restores once. Play time leaves the pause out.
TEST(Runner, PauseRunsNoFrameAndTheResumeSeesTheTimeThatPassed) {
    const std::string dir = MakeTempDir("bistro-runner");
    const std::string config = dir + "/config";
    // Without the recursive option this copies the files directly in the directory and no
    // subdirectories.
    std::filesystem::copy(TestSupport::SourceDir() + "/content/config", config);
    auto models = nlohmann::json::parse(ReadFile(config + "/ResourceModelRestorable.json"));
    // The edits below go by index, so a reordered file must stop the test here instead of changing
    // some other resource.
    ASSERT_EQ(models.at(0).at("type").get<int>(), 6) << "the first model is Key1's";
    models.at(0)["restoreTime"] = 60;
    models.at(0)["restoreValue"] = 1;
    // Read from the file, so the expected amount follows when the balance changes.
    const int start = models.at(0).at("startValue").get<int>();
    WriteFile(config + "/ResourceModelRestorable.json", models.dump());
    WriteFile(dir + "/run.txt", "10 pause\n300 resume\n");

    const auto result = RunBistro({"--headless", "--seconds", "301", "--fps", "10", "--quiet", "--config", config,
                                   "--data-dir", dir + "/data", "--script", dir + "/run.txt", "--summary",
                                   dir + "/s.json"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto summary = nlohmann::json::parse(ReadFile(dir + "/s.json"));
    EXPECT_DOUBLE_EQ(summary.at("gameSeconds").get<double>(), 301.0);
    // 100 frames in the 10 seconds before the pause and 10 in the last second; the 2900 that would
    // fall between them do not run.
    EXPECT_EQ(summary.at("frames").get<long long>(), 110);
    // The 10 seconds played before the pause are too short for a 60-second restore. The 290 paused
    // seconds hold four full ones, yet the amount rises by a single restoreValue of 1.
    EXPECT_EQ(summary.at("resources").at("Key1").get<int>(), start + 1);
    const auto profile = nlohmann::json::parse(ReadFile(dir + "/data/profile/profile.json"));
    // About 11 seconds were played; the bound leaves some room and still lies far below 301.
    EXPECT_LT(profile.at("GameTime").get<double>(), 30.0) << "the 290 paused seconds are not play time";
}

struct BadCommandLine {
    std::string name;
    std::vector<std::string> arguments;
    std::string scriptText;  // written to <dir>/bad.txt and passed with --script when not empty
};
void PrintTo(const BadCommandLine& c, std::ostream* os) { *os << c.name; }

class RunnerRejects : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(RunnerRejects, WithStatusTwo) {
    const std::string dir = MakeTempDir("bistro-runner");
    std::vector<std::string> args = GetParam().arguments;
    // ScriptIsADevice leaves the text empty and names its script in the arguments, so it does not
    // get a second --script here.
    if (!GetParam().scriptText.empty()) {
        WriteFile(dir + "/bad.txt", GetParam().scriptText);
        args.insert(args.end(), {"--script", dir + "/bad.txt"});
    }
    // Added last, so EmptyDataDir passes the option twice, first empty and then valid, and must
    // still be refused.
    args.insert(args.end(), {"--data-dir", dir + "/data"});
    const auto result = RunBistro(args);
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_FALSE(result.output.empty());
}

// Several values get through a plain number parse and need a range check: nan and inf are read as
// doubles, 1e-300 and 1e300 are finite and positive, and 3000000000 is above 2147483647, the
// largest signed 32-bit integer. /dev/zero has no end, so reading it whole would never finish. The
// script of UnknownScriptCommand begins with a valid line, so the check must go past the first
// one.
INSTANTIATE_TEST_SUITE_P(
    BadCommandLines, RunnerRejects,
    ::testing::Values(BadCommandLine{"UnknownOption", {"--headless", "--no-such-option"}, ""},
                      BadCommandLine{"FpsNotANumber", {"--headless", "--fps", "zero"}, ""},
                      BadCommandLine{"NegativeSeconds", {"--headless", "--seconds", "-4"}, ""},
                      BadCommandLine{"UnknownScriptCommand", {"--headless", "--seconds", "5"}, "1 pause\n2 explode\n"},
                      BadCommandLine{"GiveUnknownResource", {"--headless"}, "1 give Gold 5\n"},
                      BadCommandLine{"GiveAmountTooLarge", {"--headless"}, "1 give Soft 3000000000\n"},
                      BadCommandLine{"UpgradeUnknownStat", {"--headless"}, "1 upgrade Charm\n"},
                      BadCommandLine{"SecondsNotANumber", {"--headless", "--seconds", "nan"}, ""},
                      BadCommandLine{"SecondsInfinite", {"--headless", "--seconds", "inf"}, ""},
                      BadCommandLine{"SpeedNotANumber", {"--headless", "--speed", "nan"}, ""},
                      BadCommandLine{"SpeedTiny", {"--headless", "--speed", "1e-300"}, ""},
                      BadCommandLine{"SpeedHuge", {"--headless", "--speed", "1e300"}, ""},
                      BadCommandLine{"ShotAtNotANumber", {"--headless", "--shot-at", "nan"}, ""},
                      BadCommandLine{"EmptyDataDir", {"--headless", "--data-dir", ""}, ""},
                      BadCommandLine{"EmptySummary", {"--headless", "--summary", ""}, ""},
                      BadCommandLine{"ScriptIsADevice", {"--headless", "--script", "/dev/zero"}, ""},
                      BadCommandLine{"EmptyTimeline", {"--headless", "--timeline", ""}, ""},
                      BadCommandLine{"TimelineEveryNotANumber", {"--headless", "--timeline-every", "nan"}, ""}),
    TestSupport::CaseName{});

TEST(Runner, BrokenBalanceStopsWithStatusThreeAndOneLinePerProblem) {
    const std::string dir = MakeTempDir("bistro-runner");
    const std::string config = dir + "/config";
    std::filesystem::copy(TestSupport::SourceDir() + "/content/config", config);
    // This file breaks off inside an object, while the next is valid JSON under an unknown name.
    // Both names must appear in the output, so checking has to go on after the first problem.
    WriteFile(config + "/RangeInt.json", "[ { \"configId\": \"r\", ");
    WriteFile(config + "/Unknown.json", "[]");
    const auto result = RunBistro({"--headless", "--seconds", "1", "--data-dir", dir + "/data", "--config", config});
    EXPECT_EQ(result.exitCode, 3) << result.output;
    EXPECT_NE(result.output.find("RangeInt.json"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Unknown.json"), std::string::npos) << result.output;
}

TEST(Runner, EconomyCommandsChangeWhatTheSummaryReports) {
    const std::string dir = MakeTempDir("bistro-runner");
    // The money comes a second before the first purchase, so both upgrades can be paid for.
    WriteFile(dir + "/run.txt", "1 give Soft 100000\n2 upgrade Attack\n2.5 upgrade Attack\n");
    const auto result = RunBistro({"--headless", "--seconds", "3", "--quiet", "--data-dir", dir + "/data", "--script",
                                   dir + "/run.txt", "--summary", dir + "/s.json"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const auto summary = nlohmann::json::parse(ReadFile(dir + "/s.json"));
    // Two upgrades lead to 3, so the stat starts at level 1.
    EXPECT_EQ(summary.at("upgradeLevels").at("Attack").get<int>(), 3);
    // Speed is left alone in this run and serves as the measure for the upgraded stat.
    EXPECT_GT(summary.at("stats").at("Attack").get<double>(), summary.at("stats").at("Speed").get<double>());
    const int soft = summary.at("resources").at("Soft").get<int>();
    EXPECT_LT(soft, 100000);  // both levels were paid for
    EXPECT_GT(soft, 90000);
    EXPECT_GE(summary.at("level").get<int>(), 1);
}

TEST(Runner, BrokenContentStopsTheStartUpWithStatusThreeNamingTheFile) {
    const std::string dir = MakeTempDir("bistro-runner");
    const std::string content = dir + "/content";
    // The template removed below lies several directories down, so this copy has to be recursive.
    std::filesystem::copy(TestSupport::SourceDir() + "/content", content, std::filesystem::copy_options::recursive);
    std::filesystem::remove(content + "/assets/templates/views/Dish.json");
    const auto result = RunBistro({"--headless", "--seconds", "5", "--data-dir", dir + "/data", "--content", content,
                                   "--summary", dir + "/s.json"});
    EXPECT_EQ(result.exitCode, 3) << result.output;
    EXPECT_NE(result.output.find("Dish.json"), std::string::npos) << result.output;
    EXPECT_FALSE(std::filesystem::exists(dir + "/data/profile/profile.json")) << "a stopped start-up saves nothing";
}

TEST(Runner, ScriptOnAPipeIsRefusedWithoutWaiting) {
    const std::string dir = MakeTempDir("bistro-runner");
    // A plain open of a FIFO for reading blocks until a writer comes, and none comes here, so the
    // file type has to be found out without such an open.
    ASSERT_EQ(::mkfifo((dir + "/run.txt").c_str(), 0644), 0);
    const auto result = RunBistro({"--headless", "--data-dir", dir + "/data", "--script", dir + "/run.txt"});
    EXPECT_EQ(result.exitCode, 2) << result.output;
    EXPECT_NE(result.output.find("run.txt: is not a regular file"), std::string::npos) << result.output;
}

TEST(Runner, DataDirectoryThatCannotBeMadeStopsWithStatusThreeAndTheCause) {
    const std::string dir = MakeTempDir("bistro-runner");
    // A regular file in place of the parent makes the creation fail for root as well, which
    // withheld permissions would not do.
    WriteFile(dir + "/file", "x");
    const auto result = RunBistro({"--headless", "--data-dir", dir + "/file/data"});
    EXPECT_EQ(result.exitCode, 3) << result.output;
    // The message must give both the directory asked for and the part of its path that is in the
    // way.
    EXPECT_NE(result.output.find("Cannot create the data directory " + dir + "/file/data: " + dir + "/file is not a directory"),
              std::string::npos)
        << result.output;
}

TEST(Runner, RunWhoseFinalSaveFailedExitsOneSayingSo) {
    const std::string dir = MakeTempDir("bistro-runner");
    // With a regular file at data/profile, data/profile/profile.json cannot be written. The
    // start-up still succeeds and the run plays to its end, so the expected status is 1 and not
    // the 3 of a stopped start-up.
    WriteFile(dir + "/data/profile", "a file where the profile directory belongs");
    const auto result = RunBistro({"--headless", "--seconds", "1", "--data-dir", dir + "/data", "--summary", dir + "/s.json"});
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("Main profile write exception: "), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("bistro: the progress of this run was not saved"), std::string::npos) << result.output;
    EXPECT_TRUE(std::filesystem::exists(dir + "/s.json")) << "the summary still tells what happened";
}
