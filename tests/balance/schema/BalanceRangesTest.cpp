/*
 * Puts one out-of-range value at a time into the first record of a balance document and checks
 * that the loader refuses it. Each case rewrites the document on disk and loads the whole
 * directory, so the value takes the full path from file text to report line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "balance/BalanceFixtures.h"
#include "balance/schema/BalanceLoader.h"
#include "support/CaseName.h"

// A value the rules can't work with is refused in one line naming the file,
// the record and the key.
namespace {

// The expected text must directly follow the key in the report, and may stop before the part that
// tells what was found.
struct RangeCase {
    const char* name;
    const char* document;
    const char* key;
    nlohmann::json value;
    const char* expected;
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

class BalanceRangesTest : public testing::TestWithParam<RangeCase> {};

TEST_P(BalanceRangesTest, RefusesTheValueInOneLine) {
    const RangeCase& c = GetParam();
    const std::string dir = BalanceTests::ConfigDirWith("");
    const std::string path = dir + "/" + c.document;
    // The ordered variant keeps the keys in file order, while plain nlohmann::json would sort them
    // on writing.
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(std::ifstream(path));
    // Assigning through the key also adds it when the record does not have it yet.
    document[0][c.key] = c.value;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // loader opens it.
    std::ofstream(path) << document.dump();

    const Game::BalanceLoadReport report = Game::BalanceLoader::LoadDirectory(dir);
    EXPECT_FALSE(report.Success);
    ASSERT_EQ(report.Problems.size(), 1u) << testing::PrintToString(report.Problems);
    const std::string& line = report.Problems.front();
    EXPECT_NE(line.find(std::string(c.document) + ": record [0]"), std::string::npos) << line;
    // For NegativeMovingSpeed the number is written as -1e6 but must be reported as -1000000.
    EXPECT_NE(line.find(std::string("key \"") + c.key + "\": " + c.expected), std::string::npos) << line;
}

// The limits come in three forms: "above 0" refuses zero, "0 or more" admits it, and "1 or more"
// starts at one.
INSTANTIATE_TEST_SUITE_P(
    Values, BalanceRangesTest,
    testing::Values(
        RangeCase{"NegativeMovingSpeed", "GuestData.json", "movingSpeed", -1e6, "expected a number above 0, found -1000000"},
        RangeCase{"ZeroEatingSpeed", "GuestData.json", "eatingSpeed", 0, "expected a number above 0"},
        RangeCase{"NegativeGuestGrowth", "StageGuestConfig.json", "healthFactor", -1.2, "expected a number above 0"},
        RangeCase{"ZeroGuestHunger", "StageGuestConfig.json", "healthDefault", 0, "expected 1 or more, found 0"},
        RangeCase{"NegativeGuestCooldown", "StageGuestConfig.json", "eatingCooldown", -0.5, "expected 0 or more"},
        RangeCase{"ZeroBossGrowth", "StageBossConfig.json", "healthFactor", 0, "expected a number above 0"},
        RangeCase{"ZeroBossFightTime", "StageBossConfig.json", "timeToEat", 0, "expected a number above 0"},
        RangeCase{"NegativeFormulaFactor", "FormulaPower.json", "factor", -2, "expected a number above 0"},
        RangeCase{"ZeroRestoreTime", "ResourceModelRestorable.json", "restoreTime", 0, "expected 1 or more"},
        RangeCase{"ZeroPriceFactor", "UpgradeData.json", "priceFactor", 0, "expected a number above 0"},
        RangeCase{"NegativePrice", "UpgradeData.json", "priceBase", -100, "expected 0 or more"},
        RangeCase{"MaxBelowStartLevel", "UpgradeData.json", "maxLevel", 0, "expected 1 or more, found 0"},
        RangeCase{"NonPositiveLevelExponent", "LevelMilestone.json", "y", 0, "expected a number above 0"},
        RangeCase{"TableForNoDish", "GameConfig.json", "maxDishesPerTable", 0, "expected 1 or more"},
        RangeCase{"NegativeSpawnWeight", "GuestSpawnChance.json", "weight", -1, "expected 0 or more"}),
    TestSupport::CaseName{});

}  // namespace
