/*
 * Checks the commands that give resources and buy upgrades from text arguments, and the summary of
 * the resulting state. Validation looks at the words alone and answers with an error text or
 * nullopt. The Run and Execute calls act on the registered systems and signal failure by returning
 * false.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "economy/runner/EconomyCommands.h"

namespace {

using EconomyTests::EconomyWorld;
using Game::EconomyCommands;
using Models::ResourceType;
using Models::StatType;

TEST(EconomyCommandsTest, ScriptArgumentsAreCheckedBeforeTheRun) {
    struct Case {
        std::vector<std::string> arguments;
        // nullopt means the arguments are accepted. Only the name and the 32-bit range count: Key3
        // passes although no controller runs it.
        std::optional<std::string> giveError;
    };
    const std::vector<Case> giveCases = {
        {{"Soft", "500"}, std::nullopt},
        {{"Key3", "-2147483648"}, std::nullopt},
        {{"Experience", "2147483647"}, std::nullopt},
        {{"Experience", "2147483648"}, "amount 2147483648 is outside -2147483648..2147483647"},
        {{"Gold", "5"}, "unknown ResourceType \"Gold\""},
        {{"Soft", "5x"}, "amount \"5x\" is not an integer"},
        {{"Soft", ""}, "amount \"\" is not an integer"},
        {{"Soft"}, "expected \"give <ResourceType> <amount>\""},
    };
    for (const Case& c : giveCases) {
        // front() needs at least one argument, so a case with an empty list cannot go into this
        // table as it stands.
        SCOPED_TRACE(c.arguments.front());
        EXPECT_EQ(EconomyCommands::ValidateGiveArguments(c.arguments), c.giveError);
    }
    EXPECT_EQ(EconomyCommands::ValidateUpgradeArguments({"HealthRegen"}), std::nullopt);
    EXPECT_EQ(EconomyCommands::ValidateUpgradeArguments({"Luck"}), "unknown StatType \"Luck\"");
    EXPECT_EQ(EconomyCommands::ValidateUpgradeArguments({}), "expected \"upgrade <StatType>\"");
}

TEST(EconomyCommandsTest, GiveAndUpgradeActThroughTheRegisteredSystems) {
    std::string error;
    {
        // The block ends the empty locator's life before the world is built, so the calls below
        // reach the world's systems.
        Game::Services::ScopedServiceLocator empty;
        EXPECT_FALSE(EconomyCommands::ExecuteGive("Soft", 5, error));
        EXPECT_EQ(error, "the resources system is not set up");
        nlohmann::ordered_json summary = nlohmann::ordered_json::object();
        EconomyCommands::WriteSummary(summary);
        EXPECT_EQ(summary, nlohmann::ordered_json::object());
    }
    EconomyWorld world;
    EXPECT_TRUE(EconomyCommands::RunGiveCommand({"Soft", "150"}, error));
    EXPECT_FALSE(EconomyCommands::RunGiveCommand({"Soft", "1.5"}, error));
    EXPECT_EQ(error, "amount \"1.5\" is not an integer");
    EXPECT_TRUE(EconomyCommands::ExecuteGive("Experience", 5, error));
    // The cheats' give has no limit: two huge gifts stop at the largest amount.
    EXPECT_TRUE(EconomyCommands::ExecuteGive("Hard", 2147483647, error));
    EXPECT_TRUE(EconomyCommands::ExecuteGive("Hard", 2147483647, error));
    // 2^40 does not fit the 32-bit amount and is refused, where a plain cast would turn it into 0.
    EXPECT_FALSE(EconomyCommands::ExecuteGive("Soft", 1LL << 40, error));
    EXPECT_TRUE(EconomyCommands::RunUpgradeCommand({"Attack"}, error));
    EXPECT_TRUE(EconomyCommands::ExecuteUpgrade("Attack", error)) << "not affordable: nothing happens";
    EXPECT_FALSE(EconomyCommands::ExecuteUpgrade("Luck", error));

    nlohmann::ordered_json summary = nlohmann::ordered_json::object();
    EconomyCommands::WriteSummary(summary);
    // Soft is 150 minus the price 100 of the first Attack upgrade; the second would cost 150, and
    // 50 is too little. The 5 experience points end as level 3 with none left.
    EXPECT_EQ(summary, nlohmann::ordered_json::parse(R"({
        "level": 3,
        "resources": {"Soft": 50, "Hard": 2147483647, "Experience": 0, "AwakeningToken": 0,
                      "EnhancementToken": 0, "Key1": 3, "Key2": 1},
        "stats": {"Attack": 12.0},
        "upgradeLevels": {"Attack": 2}})"));
}

}  // namespace
