/*
 * Runs one economy through play, a save and a restart, then checks that the reloaded systems and a
 * second save agree with the first.
 */
#include <gtest/gtest.h>

#include "economy/EconomyTestSupport.h"
#include "economy/resources/ResourceRestorableSetup.h"

namespace {

using EconomyTests::EconomyWorld;
using EconomyTests::LogCapture;
using Models::ResourceType;
using Models::StatType;

// Picks out the five sections under test, so others in the profile cannot affect the comparison;
// at throws when one is missing.
nlohmann::ordered_json EconomySections(const nlohmann::ordered_json& sections) {
    nlohmann::ordered_json economy = nlohmann::ordered_json::object();
    for (const char* name : {"Resources", "Levels", "Stats", "Purchase", "Upgrades"}) economy[name] = sections.at(name);
    return economy;
}

TEST(EconomyRoundTripTest, EverySectionSurvivesASaveAndARestart) {
    LogCapture log;
    EconomyWorld world;
    auto& resources = world.Resources();
    resources.AddResource(ResourceType::Soft, 260);
    // Takes the base price of 100, leaving 160 Soft, and lifts Attack from 10 to 12; the next
    // price is 100 * 1.5 = 150.
    world.Upgrades().Upgrade(StatType::Attack);
    // Pays for levels 1, 2 and 3 at 1 + 4 + 9 = 14, so level 4 is reached with 3 left.
    resources.AddResource(ResourceType::Experience, 17);
    resources.AddResource(ResourceType::EnhancementToken, 2);
    world.Stats().AddStatValue(StatType::HealthRegen, 0.25f);
    world.RunFrame(12.5f);

    world.Save();
    const nlohmann::ordered_json before = EconomySections(world.SavedSections());
    EXPECT_EQ(before.at("Purchase"), nlohmann::ordered_json::object());
    EXPECT_EQ(before.at("Levels").at("Level"), 4);
    EXPECT_EQ(before.at("Upgrades"), nlohmann::ordered_json::parse(R"({"UpgradeProfiles": [
        {"StatType": 0, "UpgradeValue": 12.0, "LevelValue": 2, "PriceValue": 150}]})"));

    world.Restart();
    auto& restarted = world.Resources();
    EXPECT_EQ(restarted.GetResourceAmount(ResourceType::Soft), 160);
    EXPECT_EQ(restarted.GetResourceAmount(ResourceType::Experience), 3);
    EXPECT_EQ(restarted.GetResourceAmount(ResourceType::EnhancementToken), 2);
    // Key1 restores after 60 s and 12.5 s had run before the save: 60 - 12.5 = 47.5.
    EXPECT_FLOAT_EQ(
        restarted.GetResourceSetup<Game::ResourceRestorableSetup>(ResourceType::Key1)->GetTimeLeftDelegate(), 47.5f);
    EXPECT_EQ(world.Levels().GetLevelsSystemSetup(), (Game::LevelSystemSetup{4, 3, 16}));
    EXPECT_FLOAT_EQ(world.Stats().GetStatValue(StatType::Attack), 12.0f);
    EXPECT_FLOAT_EQ(world.Stats().GetStatValue(StatType::HealthRegen), 0.25f);
    EXPECT_EQ(world.Upgrades().GetUpgradeLevel(StatType::Attack), 2);

    world.Save();
    EXPECT_EQ(EconomySections(world.SavedSections()), before);
    // The streamed text is evaluated only on failure, so front is not called on an empty list.
    EXPECT_TRUE(log.Errors.empty()) << log.Errors.front();
}

}  // namespace
