/*
 * Plays the game once for each pair of player and seed and holds the summary against a table of
 * targets. Run produces the summary, Targets supplies the rows, and Measure turns a row's measure
 * into one number, taken from the firsts or the boss fights, that must lie between the row's low
 * and high, both included. A measure without a value fails its target. Rows that do not name the
 * player are skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "app/StageRunSupport.h"

// The pacing targets of docs/balance.md, measured on the default game. The
// table is the balance lab's, so this test and `balance-lab targets` judge the
// same numbers.
namespace {

using StageRunTests::RunSummary;

// The player is passed to --player and also looked up in a target's players, so both places must
// spell it the same.
struct PacingCase {
    std::string player;
    int seed;
};
void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.player << "_seed" << c.seed; }

const nlohmann::json& Targets() {
    // Parsed on the first call and kept for the whole process, so the returned reference stays
    // valid.
    static const auto table =
        nlohmann::json::parse(TestSupport::ReadFile(TestSupport::SourceDir() + "/scripts/balancelab/targets.json"));
    return table;
}

bool Won(const nlohmann::json& fight) { return fight.at("result").get<std::string>() == "Victory"; }

// The most tries any of the first `count` bosses took until it fell; none while one still stands.
std::optional<double> TriesForFirstBosses(const nlohmann::json& fights, int count) {
    std::map<int, int> tries;
    std::map<int, bool> won;
    for (const auto& fight : fights) {
        const int stage = fight.at("stageIndex").get<int>();
        // An unseen stage starts at no tries and not won. Fights after the first win are left out:
        // lost, lost, won, lost counts as 3 tries.
        if (won[stage]) continue;
        ++tries[stage];
        won[stage] = Won(fight);
    }
    int worst = 0;
    for (int stage = 0; stage < count; ++stage) {
        // A stage that was never fought is not won either and gives none. With 1, 2 and 4 tries
        // for three stages the result is 4.
        if (!won[stage]) return std::nullopt;
        worst = std::max(worst, tries[stage]);
    }
    return worst;
}

// Goes by the order of the list, so this is the stage of the earliest loss, not the lowest stage
// index lost.
std::optional<double> FirstLostStage(const nlohmann::json& fights) {
    for (const auto& fight : fights) {
        if (!Won(fight)) return fight.at("stageIndex").get<double>();
    }
    return std::nullopt;
}

// What the run shows for a target's measure; none when the run never showed it.
std::optional<double> Measure(const nlohmann::json& how, const nlohmann::json& summary) {
    const auto& fights = summary.at("bossFights");
    if (how.contains("first")) {
        // A null means the run never got there; a name absent from the firsts throws instead,
        // which fails the test.
        const auto& value = summary.at("firsts").at(how.at("first").get<std::string>());
        return value.is_null() ? std::nullopt : std::optional<double>(value.get<double>());
    }
    if (how.contains("triesForFirstBosses")) return TriesForFirstBosses(fights, how.at("triesForFirstBosses").get<int>());
    if (how.contains("firstLostStage")) return FirstLostStage(fights);
    ADD_FAILURE() << "a measure this test does not know: " << how.dump();
    return std::nullopt;
}

class Pacing : public testing::TestWithParam<PacingCase> {
protected:
    static constexpr double RunSeconds = 1200.0;

    nlohmann::json Run() {
        const std::string dir = TestSupport::MakeTempDir("bistro-pacing");
        auto summary = RunSummary(dir, RunSeconds, {"--seed", std::to_string(GetParam().seed), "--player", GetParam().player});
        EXPECT_FALSE(summary.contains("exitCode")) << summary.dump(2);
        return summary;
    }
};

TEST_P(Pacing, MeetsTheTargetsOfTheBalanceDocument) {
    const auto summary = Run();
    // The EXPECT in Run does not stop this caller, so a summary with an exitCode has to end the
    // test here.
    if (summary.contains("exitCode")) return;
    int checked = 0;
    for (const auto& target : Targets()) {
        const auto& players = target.at("players");
        if (std::find(players.begin(), players.end(), GetParam().player) == players.end()) continue;
        ++checked;
        const auto value = Measure(target.at("measure"), summary);
        const double low = target.at("low").get<double>();
        const double high = target.at("high").get<double>();
        EXPECT_TRUE(value && *value >= low && *value <= high)
            << target.at("text").get<std::string>() << ": " << (value ? std::to_string(*value) : "never") << ", aim "
            << low << " to " << high << "\n"
            << summary.at("bossFights").dump(1);
    }
    // A player name that matches no row would otherwise pass with nothing checked.
    EXPECT_GT(checked, 0) << "no target names the player " << GetParam().player;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Pacing,
                         testing::Values(PacingCase{"greedy", 1}, PacingCase{"greedy", 2}, PacingCase{"greedy", 3},
                                         PacingCase{"greedy", 4}, PacingCase{"greedy", 5}, PacingCase{"idle", 1},
                                         PacingCase{"idle", 2}, PacingCase{"idle", 3}, PacingCase{"idle", 4},
                                         PacingCase{"idle", 5}),
                         [](const testing::TestParamInfo<PacingCase>& info) {
                             return info.param.player + "_seed" + std::to_string(info.param.seed);
                         });

}  // namespace
