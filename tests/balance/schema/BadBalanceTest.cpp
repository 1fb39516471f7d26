/*
 * Feeds the balance loader directories with one fault each and checks how the fault is reported. A
 * case names an overlay that ConfigDirWith lays over the minimal balance; the test loads the
 * result and expects a single line that starts with the directory and contains the case's
 * fragments. Separate tests cover the minimal balance on its own, a directory that does not exist
 * and the complete text of one line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/BalanceFixtures.h"
#include "balance/schema/BalanceLoader.h"

namespace {

// The overlay also becomes the name of the test, so it must be unique and made of letters, digits
// and underscores, as gtest requires.
struct BadCase {
    const char* overlay;
    // Each fragment must appear in the single report line.
    std::vector<std::string> fragments;
    // Documents of the minimal balance taken away.
    std::vector<std::string> removed = {};
};

// gtest finds this overload by the argument's type and prints the overlay name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.overlay; }

class BadBalanceTest : public testing::TestWithParam<BadCase> {};

TEST_P(BadBalanceTest, ReportsOneLineNamingFileRecordAndKey) {
    const BadCase& c = GetParam();
    const std::string dir = BalanceTests::ConfigDirWith(c.overlay, c.removed);

    const Game::BalanceLoadReport report = Game::BalanceLoader::LoadDirectory(dir);

    EXPECT_FALSE(report.Success);
    // A fault must not set off follow-up reports, so the count is exact. The test stops here
    // otherwise, because front() needs at least one line.
    ASSERT_EQ(report.Problems.size(), 1u) << testing::PrintToString(report.Problems);
    const std::string& line = report.Problems.front();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // A reverse search from position 0 can only match at the very start, which makes this a test
    // for the prefix.
    EXPECT_EQ(line.rfind(dir, 0), 0u) << line;
    for (const std::string& fragment : c.fragments) {
        EXPECT_NE(line.find(fragment), std::string::npos) << "missing \"" << fragment << "\" in: " << line;
    }
}

// Fragments cover the parts of a line that identify the fault, such as both records for a
// duplicate configId. Record indexes count from 0. The two health cases fail for different
// reasons: a step of -10 is refused because the track has no cap, while the other track is refused
// because Health reaches 0 by level 11.
INSTANTIATE_TEST_SUITE_P(
    BadDocuments, BadBalanceTest,
    testing::Values(
        BadCase{"not_json", {"StageData.json: invalid JSON at line 2, column 44"}},
        BadCase{"record_not_object", {"RangeInt.json: record [0]: expected a RangeInt object, found a string \"range\""}},
        BadCase{"string_for_int", {"RangeInt.json: record [0] \"range\", key \"fromIncluded\": expected an int", "\"1\""}},
        BadCase{"float_for_int", {"record [0] \"range\", key \"toIncluded\": expected an int", "found 2.5"}},
        BadCase{"int_out_of_range", {"key \"fromIncluded\"", "found 3000000000, out of range"}},
        BadCase{"int_for_string", {"BossData.json: record [0] \"boss_sumo\", key \"name\": expected a string, found 5"}},
        BadCase{"undefined_enum", {"key \"dishType\": expected a DishType (0 Burger, 1 Roll, 2 Salad, 3 Pasta), found 9"}},
        BadCase{"missing_config_id", {"RangeInt.json: record [0], key \"configId\": expected a configId string, missing"}},
        BadCase{"duplicate_config_id", {"RangeInt.json: record [0] \"formula_delay\", key \"configId\"",
                                        "already the configId of", "FormulaConst.json: record [0]"}},
        BadCase{"missing_reference", {"RangeStageLevel.json: record [0] \"range_levels\", key \"configIdToIncluded\"",
                                      "no record has configId \"level_hard_9\", expected a StageLevel"}},
        BadCase{"wrong_kind_reference", {"GuestDiscontent.json: record [1] \"discontent_boss\", key \"configIdNextDelay\"",
                                         "\"stage_boss\" is a StageBoss, expected a FormulaBase"}},
        BadCase{"unknown_document", {"Recipes.json: unknown document"}},
        BadCase{"single_instance_empty", {"GameConfig.json: expected exactly one GameConfig record, found 0"}},
        BadCase{"single_instance_twice", {"GameConfig.json: expected exactly one GameConfig record, found 2"}},
        BadCase{"single_instance_absent",
                {"StageBossConfig.json: missing, expected a document with exactly one StageBossConfig record"},
                {"StageBossConfig.json"}},
        BadCase{"bad_colour", {"ChefHealthStepsView.json: record [0] \"step_full\", key \"barColor\"",
                               "expected a colour", "\"#00FF0\""}},
        BadCase{"two_views_one_kind", {"DishView.json: record [1] \"dish_view_burger_2\", key \"dishType\"",
                                       "DishType Burger", "\"dish_view_burger\""}},
        BadCase{"no_stage", {"StageData.json: no stage"}},
        BadCase{"health_falls_uncapped", {"UpgradeData.json: record [0] \"upgrade_health\", key \"valueStep\"",
                                          "Health step of 0 or more on a track without a cap, found -10"}},
        BadCase{"health_reaches_zero", {"UpgradeData.json: record [0] \"upgrade_health\", key \"valueStep\"",
                                        "Health to stay above 0 up to level 11, it reaches 0"}},
        BadCase{"misspelled_key", {"key \"toIncludd\": not a key of RangeInt"}}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.overlay); });

// The cases above rely on this: if the minimal balance had a problem of its own, one fault would
// no longer mean one line.
TEST(BalanceLoaderTest, MinimalFixtureLoadsClean) {
    const Game::BalanceLoadReport report = Game::BalanceLoader::LoadDirectory(BalanceTests::ConfigDirWith(""));
    EXPECT_TRUE(report.Success) << testing::PrintToString(report.Problems);
}

// There is no document or record to name here, so the line names the directory itself.
TEST(BalanceLoaderTest, MissingDirectoryIsReported) {
    const Game::BalanceLoadReport report = Game::BalanceLoader::LoadDirectory("/nonexistent/balance");
    EXPECT_FALSE(report.Success);
    ASSERT_EQ(report.Problems.size(), 1u) << testing::PrintToString(report.Problems);
    EXPECT_EQ(report.Problems.front(), "/nonexistent/balance: not a directory of balance documents");
}

TEST(BalanceLoaderTest, OutOfRangeLineHasTheFullFormat) {
    const std::string dir = BalanceTests::ConfigDirWith("int_out_of_range");
    const auto report = Game::BalanceLoader::LoadDirectory(dir);
    ASSERT_EQ(report.Problems.size(), 1u);
    // The whole line is compared, so a change of wording shows up here even where the fragments
    // still match. The value is printed as it stands in the document; wrapped to 32 bits,
    // 3000000000 would read -1294967296.
    EXPECT_EQ(report.Problems.front(),
              dir + "/RangeInt.json: record [0] \"range\", key \"fromIncluded\": expected an int (32-bit, "
                    "-2147483648 to 2147483647), found 3000000000, out of range");
}

}  // namespace
