/*
 * Runs the whole binary on patched copies of the default balance and checks how boss fights,
 * restarts and seeds shape the stage. A case's patches become a config directory, RunSummary plays
 * for a number of game seconds, and the returned summary is compared with the expected values and
 * with the profile saved on disk. The resume tests run twice on one data directory, so the second
 * run starts from what the first one saved. The other tests take a fresh directory and begin
 * without a profile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StageRunSupport.h"

namespace {

using StageRunTests::Patch;
using StageRunTests::PatchedConfig;
using StageRunTests::RunSummary;
using StageRunTests::SavedStage;
using StageRunTests::ShortStages;
using TestSupport::MakeTempDir;
using TestSupport::WriteFile;

struct BossCase {
    const char* name;
    std::vector<Patch> patches;
    std::string script;
    // Value for --player; the cases use "idle" and "greedy".
    std::string player;
    double seconds;
    // Results of the fights in order; what the stage is at the end.
    std::vector<std::string> results;
    int stageIndex;
    std::string lastBossResult;
};

void PrintTo(const BossCase& c, std::ostream* os) { *os << c.name; }

class BossFightOutcome : public testing::TestWithParam<BossCase> {};

TEST_P(BossFightOutcome, EndsTheFightAndMovesTheStageAccordingly) {
    const BossCase& c = GetParam();
    const std::string dir = MakeTempDir("bistro-boss");
    // PatchedConfig copies the default files into a subfolder of this directory, so it is called
    // once per directory: copying onto files that already exist is an error.
    std::vector<std::string> extra{"--seed", "5", "--player", c.player, "--config", PatchedConfig(dir, c.patches)};
    if (!c.script.empty()) {
        WriteFile(dir + "/run.txt", c.script);
        extra.insert(extra.end(), {"--script", dir + "/run.txt"});
    }
    const auto summary = RunSummary(dir, c.seconds, extra);
    // RunSummary returns an object with "exitCode" and the program's output when the run fails, so
    // this key marks a run without a real summary.
    ASSERT_FALSE(summary.contains("exitCode")) << summary.dump(2);

    std::vector<std::string> results;
    for (const auto& fight : summary.at("bossFights")) results.push_back(fight.at("result").get<std::string>());
    EXPECT_EQ(results, c.results) << summary.dump(2);
    EXPECT_EQ(summary.at("stageIndex").get<int>(), c.stageIndex);
    EXPECT_EQ(summary.at("stageState").get<std::string>(), "Guests");
    // The profile stores the result as a number while the summary uses its name: Victory is 0,
    // OutOfTime is 1, and the remaining value in these cases, Cancel, is 3.
    EXPECT_EQ(SavedStage(dir).at("LastBossResult").get<int>(),
              c.lastBossResult == "Victory" ? 0 : c.lastBossResult == "OutOfTime" ? 1 : 3);
    // After a final victory the stage has moved on, so the wave is pinned only when the last fight
    // was lost or cancelled.
    if (!results.empty() && results.back() != "Victory") {
        // The boss waits, still available, for the player.
        EXPECT_EQ(summary.at("waveIndex").get<int>(), 1);
    }
}

// The boss patches change record 0 only. Health of 1 makes the fight winnable at once, while
// 1000000 keeps it from being won within the time of any case.
const Patch WeakBoss{"StageBossConfig.json", 0, "healthDefault", 1};
const Patch StrongBoss{"StageBossConfig.json", 0, "healthDefault", 1000000};
// Three seconds let the fight run out of time early in a run. 500 seconds is longer than the run
// that uses it, so there only a cancel can end the fight.
const Patch ShortFight{"StageBossConfig.json", 0, "timeToEat", 3.0};
const Patch LongFight{"StageBossConfig.json", 0, "timeToEat", 500.0};

// The scripted cases differ from the unscripted ones by their commands. The request at 60 turns
// one OutOfTime into two. In the cancel case the first fight ends at 20, the cancel at 21 finds no
// fight and adds no result, the request at 25 starts the second fight, and the cancel at 30 ends
// it, which leaves two results from three cancels.
INSTANTIATE_TEST_SUITE_P(
    Results, BossFightOutcome,
    testing::Values(
        // Each victory opens the next stage, whose boss starts by itself.
        BossCase{"WonFightsOpenTheNextStages", ShortStages({WeakBoss}), "", "idle", 20.0, {"Victory", "Victory"}, 2,
                 "Victory"},
        BossCase{"LostOnTimeWaitsForTheRequest", ShortStages({StrongBoss, ShortFight}), "", "idle", 90.0,
                 {"OutOfTime"}, 0, "OutOfTime"},
        BossCase{"RequestAfterALostFightFightsAgain", ShortStages({StrongBoss, ShortFight}), "60 boss request\n", "idle",
                 90.0, {"OutOfTime", "OutOfTime"}, 0, "OutOfTime"},
        BossCase{"CancelledFightWaitsForTheRequest", ShortStages({StrongBoss, LongFight}),
                 "20 boss cancel\n21 boss cancel\n25 boss request\n30 boss cancel\n", "idle", 40.0,
                 {"Cancel", "Cancel"}, 0, "Cancel"},
        BossCase{"GreedyRetriesAMinuteAfterALoss", ShortStages({StrongBoss, ShortFight}), "", "greedy", 100.0,
                 {"OutOfTime", "OutOfTime"}, 0, "OutOfTime"}),
    [](const testing::TestParamInfo<BossCase>& info) { return std::string(info.param.name); });

TEST(StageRun, SameSeedGivesTheSameSummary) {
    std::vector<nlohmann::json> summaries;
    for (int run = 0; run < 2; ++run) {
        // A new directory for each run keeps the first run's saved profile from changing the
        // second.
        const std::string dir = MakeTempDir("bistro-seed");
        auto summary = RunSummary(dir, 400.0, {"--seed", "11", "--player", "greedy"});
        ASSERT_FALSE(summary.contains("exitCode")) << summary.dump(2);
        // This value may differ between two equal runs, so it has to go before the summaries are
        // compared.
        summary.erase("wallSeconds");
        summaries.push_back(summary);
    }
    EXPECT_EQ(summaries[0], summaries[1]);
    // Guards against two runs that agree only because nothing happened in them.
    EXPECT_GT(summaries[0].at("guestsServed").get<int>(), 0);
}

struct ResumeCase {
    const char* name;
    std::vector<Patch> patches;
    double firstRun;
    // What the second run shows right after the restart.
    std::string stateAtEndOfFirst;
    // Whether the second run must show BossFight, rather than Guests, half a second after it
    // starts.
    bool fightsAgainByItself;
};

void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }

class SavedStageResumes : public testing::TestWithParam<ResumeCase> {};

TEST_P(SavedStageResumes, AtTheSavedStageAndWave) {
    const ResumeCase& c = GetParam();
    const std::string dir = MakeTempDir("bistro-resume");
    const std::vector<std::string> extra{"--seed", "2", "--config", PatchedConfig(dir, c.patches)};
    const auto first = RunSummary(dir, c.firstRun, extra);
    ASSERT_FALSE(first.contains("exitCode")) << first.dump(2);
    ASSERT_EQ(first.at("stageState").get<std::string>(), c.stateAtEndOfFirst) << first.dump(2);
    // Read before the second run, which works on the same data directory and may save over it.
    const auto saved = SavedStage(dir);

    // Half a second is enough to load the stage but short enough that play does not move it on to
    // another wave.
    const auto second = RunSummary(dir, 0.5, extra);
    ASSERT_FALSE(second.contains("exitCode")) << second.dump(2);
    EXPECT_EQ(second.at("stageIndex").get<int>(), saved.at("StageIndex").get<int>());
    EXPECT_EQ(second.at("waveIndex").get<int>(), saved.at("StageProfile").at("WaveIndex").get<int>());
    EXPECT_EQ(second.at("stageState").get<std::string>(), c.fightsAgainByItself ? "BossFight" : "Guests")
        << second.dump(2);
}

// DuringAFight stops at 30 s with an unbeatable boss still fighting, so the fight must start again
// after the restart. AfterALostFight has lost its three-second fight well before 40 s, and the
// restart must keep the guests' state instead of beginning a new fight.
INSTANTIATE_TEST_SUITE_P(
    States, SavedStageResumes,
    testing::Values(
        ResumeCase{"MidWave", {{"StageData.json", -1, "foesPerWaveAmount", 2}}, 15.0, "Guests", false},
        ResumeCase{"DuringAFight", ShortStages({StrongBoss}), 30.0, "BossFight", true},
        ResumeCase{"AfterALostFight", ShortStages({StrongBoss, ShortFight}), 40.0, "Guests", false},
        ResumeCase{"AfterAVictory", ShortStages({WeakBoss, {"StageData.json", -1, "foesPerWaveAmount", 3}}), 50.0,
                   "Guests", false}),
    [](const testing::TestParamInfo<ResumeCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A saved stage that is no place in the game starts over instead of leaving the room empty for ever.
TEST(StageRun, NegativeSavedStageStartsAtTheFirstStage) {
    const std::string dir = MakeTempDir("bistro-negative");
    // This short run only serves to make the program write a valid profile that can then be
    // edited.
    const auto first = RunSummary(dir, 1.0, {"--seed", "1"});
    ASSERT_FALSE(first.contains("exitCode")) << first.dump(2);
    const std::string path = dir + "/data/profile/profile.json";
    // The backup gets the same bad index, so a good stage cannot come back from it.
    for (const std::string& file : {path, dir + "/data/profile/backup.json"}) {
        auto profile = nlohmann::json::parse(TestSupport::ReadFile(file));
        profile["Profile"]["Stage"]["StageIndex"] = -3;
        TestSupport::WriteFile(file, profile.dump(2));
    }
    const auto second = RunSummary(dir, 30.0, {"--seed", "1"});
    ASSERT_FALSE(second.contains("exitCode")) << second.dump(2);
    EXPECT_EQ(second.at("stageIndex").get<int>(), 0);
    EXPECT_GT(second.at("guestsServed").get<int>(), 0);
}

}  // namespace
