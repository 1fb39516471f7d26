/*
 * Checks how experience turns into levels. The threshold of level L is ceil((L / x)^y), with x and
 * y from the milestone in force; while the stored experience covers it, the level goes up by one
 * and the threshold is subtracted from the Experience resource. This check runs when a profile is
 * applied and again after experience is added. Tests set the start through LevelProfile and the
 * curve through WithMilestones, then read the setup triple of level, experience and threshold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "economy/EconomyTestSupport.h"

namespace {

using EconomyTests::EconomyWorld;
using EconomyTests::LogCapture;
using Models::ResourceType;

std::map<std::string, std::string> WithMilestones(const std::string& milestones) {
    auto documents = EconomyTests::DefaultDocuments();
    documents["LevelMilestone"] = milestones;
    return documents;
}

// Doubled braces are fmt's escape for literal ones; {0} and {1} take the level and the experience.
std::string LevelProfile(int level, int experience) {
    return fmt::format(R"({{"Profile": {{"Levels": {{"Level": {0}}}, "Resources": {{"ResourceProfilesByType": {{
        "Experience": {{"TypeName": "ResourceProfile", "Profile": {{"ResourceType": 3, "ResourceAmount": {1}}}}}}}}}}}}})",
                       level, experience);
}

std::vector<std::string> LevelEvents(const std::vector<std::string>& events) {
    std::vector<std::string> levels;
    // rfind with start position 0 can match only at the beginning, so this is a prefix test.
    std::copy_if(events.begin(), events.end(), std::back_inserter(levels),
                 [](const std::string& e) { return e.rfind("Level ", 0) == 0; });
    return levels;
}

TEST(LevelsTest, FreshProfileStartsAtLevelOneWithTheCurvesThreshold) {
    EconomyWorld world;
    EXPECT_EQ(world.Levels().GetLevelsSystemSetup(), (Game::LevelSystemSetup{1, 0, 1}));
    world.Save();
    // Experience is not in this section; it is stored as a resource.
    EXPECT_EQ(world.SavedSections().at("Levels"), nlohmann::ordered_json::parse(R"({"Level": 1})"));
}

struct GainCase {
    const char* name;
    int startLevel;
    int gain;
    Game::LevelSystemSetup expected;
    std::vector<std::string> expectedEvents;
};

// Events show the order inside one gain: the level signal, then the subtraction that pays for it,
// repeated per level, and Added Experience last, once the level checks are done. 14 = 1 + 4 + 9
// ends exactly on level 4 with 0 left; 20 at level 3 pays 9 and keeps 11.
TEST(LevelsTest, GainsPassAsManyLevelsAsTheyPayFor) {
    // Thresholds of ceil(L^2): 1, 4, 9, 16 ...
    const std::vector<GainCase> cases = {
        {"exactly the threshold", 1, 1, {2, 0, 4}, {"Level 2", "Subtracted Experience", "Added Experience"}},
        {"less than the threshold", 2, 3, {2, 3, 4}, {"Added Experience"}},
        {"three levels from one gain",
         1,
         14,
         {4, 0, 16},
         {"Level 2", "Subtracted Experience", "Level 3", "Subtracted Experience", "Level 4", "Subtracted Experience",
          "Added Experience"}},
        {"a remainder is kept", 3, 20, {4, 11, 16}, {"Level 4", "Subtracted Experience", "Added Experience"}},
    };
    for (const GainCase& c : cases) {
        SCOPED_TRACE(c.name);
        EconomyWorld world;
        world.RestartWithProfile(LevelProfile(c.startLevel, 0));
        // Drops whatever the starts recorded, leaving only the signals of the gain.
        world.Events.clear();
        world.Resources().AddResource(ResourceType::Experience, c.gain);
        EXPECT_EQ(world.Levels().GetLevelsSystemSetup(), c.expected);
        EXPECT_EQ(world.Resources().GetResourceAmount(ResourceType::Experience), c.expected.CurrentExperienceAmount);
        EXPECT_EQ(world.Events, c.expectedEvents);
    }
}

// No gain is made here: at level 2 the stored 13 pays 4 and then 9, during start-up itself.
TEST(LevelsTest, StoredExperienceIsCheckedWhenTheProfileIsApplied) {
    EconomyWorld world;
    world.RestartWithProfile(LevelProfile(2, 13));
    EXPECT_EQ(world.Levels().GetLevelsSystemSetup(), (Game::LevelSystemSetup{4, 0, 16}));
    EXPECT_EQ(LevelEvents(world.Events), (std::vector<std::string>{"Level 3", "Level 4"}));
}

TEST(LevelsTest, MilestoneInForceIsTheLastOneNotAboveTheLevel) {
    struct Case {
        int level;
        int threshold;
    };
    // From 10 on: ceil((L / 0.5) ^ 1.5); levels 9 and below: ceil(L ^ 2). A
    // later milestone of level 10 replaces the earlier one.
    const auto documents = WithMilestones(R"([
        {"configId": "m1", "levelValue": 1, "x": 1.0, "y": 2.0},
        {"configId": "m10", "levelValue": 10, "x": 9.0, "y": 9.0},
        {"configId": "m20", "levelValue": 20, "x": 1.0, "y": 1.0},
        {"configId": "m10b", "levelValue": 10, "x": 0.5, "y": 1.5}])");
    // Level 10 gives 20^1.5 = 89.4, so 90, where the replaced milestone would give 3; level 19
    // gives 38^1.5 = 234.2, so 235; at 20 the linear curve takes over.
    for (const Case& c : std::vector<Case>{{3, 9}, {9, 81}, {10, 90}, {19, 235}, {20, 20}}) {
        SCOPED_TRACE(c.level);
        EconomyWorld world(documents);
        world.RestartWithProfile(LevelProfile(c.level, 0));
        EXPECT_EQ(world.Levels().GetLevelsSystemSetup().CurrentExperienceThreshold, c.threshold);
    }
    // x divides the level before the power is taken; dividing 3^1.5 by 0.5 afterwards would give
    // 11.
    EconomyWorld curve(WithMilestones(R"([{"configId": "m1", "levelValue": 1, "x": 0.5, "y": 1.5}])"));
    curve.RestartWithProfile(LevelProfile(3, 0));
    EXPECT_EQ(curve.Levels().GetLevelsSystemSetup().CurrentExperienceThreshold, 15) << "ceil(6^1.5 = 14.697)";
}

TEST(LevelsTest, HugeGainPassesTensOfThousandsOfLevelsOneByOne) {
    EconomyWorld world(WithMilestones(R"([{"configId": "m1", "levelValue": 1, "x": 1.0, "y": 1.0}])"));
    world.Events.clear();
    world.Resources().AddResource(ResourceType::Experience, 2'000'000'000);

    // With x and y at 1 the threshold equals the level. Levels 1 to 63245 cost 1999996635
    // together, so the loop ends at level 63246 with 3365 left.
    int level = 1;
    long long left = 2'000'000'000;
    while (left >= level) left -= level++;
    const Game::LevelSystemSetup setup = world.Levels().GetLevelsSystemSetup();
    EXPECT_EQ(setup.CurrentLevel, level);
    EXPECT_EQ(setup.CurrentExperienceAmount, left);
    EXPECT_EQ(world.Resources().GetResourceAmount(ResourceType::Experience), left);
    const auto levels = LevelEvents(world.Events);
    ASSERT_EQ(static_cast<int>(levels.size()), level - 1);
    EXPECT_EQ(levels.front(), "Level 2");
    EXPECT_EQ(levels.back(), "Level " + std::to_string(level));
    EXPECT_EQ(std::count(world.Events.begin(), world.Events.end(), "Subtracted Experience"), level - 1);
}

TEST(LevelsTest, UnusableCurveKeepsTheLevelAndReportsEachCheck) {
    struct Case {
        const char* name;
        const char* milestones;
        const char* message;
    };
    // An x of 0 divides by zero, and 1 / 0.001 to the power 40 is 1e120, beyond any standard
    // integer type.
    const std::vector<Case> cases = {
        {"no milestone in force", R"([{"configId": "m", "levelValue": 2, "x": 1.0, "y": 2.0}])",
         "[LevelSystem] There is no level milestone for level 1"},
        {"X 0", R"([{"configId": "m", "levelValue": 1, "x": 0.0, "y": 2.0}])",
         "[LevelSystem] The experience curve gives no positive threshold for level 1"},
        {"overflowing power", R"([{"configId": "m", "levelValue": 1, "x": 0.001, "y": 40.0}])",
         "[LevelSystem] The experience curve gives no positive threshold for level 1"},
        {"a negative exponent", R"([{"configId": "m", "levelValue": 1, "x": 1.0, "y": -1.0}])", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made before the world so that it catches errors logged while the constructor applies the
        // profile.
        LogCapture log;
        EconomyWorld world(WithMilestones(c.milestones));
        // A null message marks the usable curve. The continue also keeps it away from CountErrors,
        // whose string_view must not be built from a null pointer.
        if (c.message == nullptr) {
            // ceil(L^-1) is 1 at every level: usable, for contrast.
            world.Resources().AddResource(ResourceType::Experience, 3);
            EXPECT_EQ(world.Levels().GetLevelsSystemSetup().CurrentLevel, 4);
            continue;
        }
        EXPECT_EQ(log.CountErrors(c.message), 1) << "applying the profile checks once";
        world.Resources().AddResource(ResourceType::Experience, 5);
        world.Resources().AddResource(ResourceType::Experience, 5);
        // One error from start-up and one per gain; both gains of 5 are kept because no level was
        // paid for.
        EXPECT_EQ(log.CountErrors(c.message), 3);
        EXPECT_EQ(world.Levels().GetLevelsSystemSetup().CurrentLevel, 1);
        EXPECT_EQ(world.Resources().GetResourceAmount(ResourceType::Experience), 10);
    }
}

}  // namespace
