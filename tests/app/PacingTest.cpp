#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/StageRunSupport.h"

// The pacing targets of docs/balance.md, measured on the default game.
namespace {

using StageRunTests::RunSummary;

struct PacingCase {
    std::string player;
    int seed;
};
void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.player << "_seed" << c.seed; }

class Pacing : public testing::TestWithParam<PacingCase> {
protected:
    static constexpr double RunSeconds = 1200.0;

    nlohmann::json Run() {
        const std::string dir = TestSupport::MakeTempDir("bistro-pacing");
        auto summary = RunSummary(dir, RunSeconds, {"--seed", std::to_string(GetParam().seed), "--player", GetParam().player});
        EXPECT_FALSE(summary.contains("exitCode")) << summary.dump(2);
        return summary;
    }

    static double First(const nlohmann::json& summary, const char* key) {
        const auto& value = summary.at("firsts").at(key);
        return value.is_null() ? 1e9 : value.get<double>();
    }
};

TEST_P(Pacing, MeetsTheTargetsOfTheBalanceDocument) {
    const auto summary = Run();
    if (summary.contains("exitCode")) return;
    EXPECT_LE(First(summary, "guestPaid"), 15.0);
    EXPECT_LE(First(summary, "upgradeAffordable"), 60.0);
    EXPECT_GE(First(summary, "bossFight"), 120.0);
    EXPECT_LE(First(summary, "bossFight"), 240.0);
    EXPECT_LE(First(summary, "levelUp"), 180.0);

    const auto& fights = summary.at("bossFights");
    if (GetParam().player == "greedy") {
        // Each of the first five bosses falls at the first or second try.
        std::map<int, int> tries;
        std::map<int, bool> won;
        for (const auto& fight : fights) {
            const int stage = fight.at("stageIndex").get<int>();
            if (won[stage]) continue;
            ++tries[stage];
            won[stage] = fight.at("result").get<std::string>() == "Victory";
        }
        for (int stage = 0; stage < 5; ++stage) {
            EXPECT_TRUE(won[stage]) << "boss " << stage << "\n" << fights.dump(1);
            EXPECT_LE(tries[stage], 2) << "boss " << stage << "\n" << fights.dump(1);
        }
    } else {
        bool lost = false;
        for (const auto& fight : fights) {
            lost = lost || (fight.at("stageIndex").get<int>() < 10 && fight.at("result").get<std::string>() != "Victory");
        }
        EXPECT_TRUE(lost) << fights.dump(1);
    }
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
