/*
 * Checks the balance records from a filled registry up to the model built over it. Each registry
 * test copies the minimal fixture folder, loads it through ConfigRegistry, then follows references
 * between records or builds a BalanceModel or BalanceSystem on top. The registry is static state
 * shared by the whole process, so it has to be filled before a model is built and reset before the
 * next test. The last test needs none of this and checks a plain range helper.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "balance/BalanceFixtures.h"
#include "balance/BalanceExtensions.h"
#include "balance/BalanceModel.h"
#include "balance/BalanceSystem.h"
#include "balance/models/FormulaBase.h"
#include "balance/models/GameConfig.h"
#include "balance/models/GuestDiscontent.h"
#include "balance/models/StageBoss.h"
#include "balance/models/StageLevel.h"
#include "balance/models/chef/ChefHealthStepsView.h"
#include "balance/models/dish/DishView.h"
#include "balance/models/stage/BossData.h"
#include "balance/models/stage/BossView.h"
#include "balance/models/stage/GuestSpawnChance.h"
#include "balance/models/stage/StageBossConfig.h"
#include "balance/models/stage/StageData.h"
#include "balance/models/stage/StageGuestConfig.h"

namespace {

// The empty overlay name gives the minimal fixture unchanged. A reset on both sides keeps records
// of one test from showing up in another, so no pointer taken from the registry should be kept
// past the test body.
class BalanceModelTest : public testing::Test {
protected:
    void SetUp() override { BalanceTests::PrepareRegistry(BalanceTests::ConfigDirWith("")); }
    void TearDown() override { BalanceTests::ResetConfig(); }
};

TEST_F(BalanceModelTest, RegistryHoldsListsInConfigOrderAndEveryRecordById) {
    using Game::ConfigRegistry;
    // ASSERT rather than EXPECT, since the next lines index both elements.
    ASSERT_EQ(ConfigRegistry::Stage::StageData().size(), 2u);
    EXPECT_EQ(ConfigRegistry::Stage::StageData()[0]->ConfigId, "stage_1");
    EXPECT_EQ(ConfigRegistry::Stage::StageData()[1]->ConfigId, "stage_2");
    ASSERT_NE(ConfigRegistry::GameConfig(), nullptr);
    EXPECT_EQ(ConfigRegistry::GameConfig()->MaxDishesPerTable, 2);
    // A kind that is only referenced is reachable too.
    const auto* formula = ConfigRegistry::GetModelByConfigId<Models::FormulaBase>("formula_power");
    ASSERT_NE(formula, nullptr);
    EXPECT_FLOAT_EQ(formula->GetValue(3.0f), 24.0f);
}

TEST_F(BalanceModelTest, LookupOfAnotherKindOrUnknownIdGivesNullAndLogs) {
    // Must exist before the lookups: the sink gathers lines only while this object lives. Each
    // failed lookup has to log exactly one error, in call order.
    BalanceTests::LogCapture log;
    EXPECT_EQ(Game::ConfigRegistry::GetModelByConfigId<Models::FormulaBase>("stage_boss"), nullptr);
    EXPECT_EQ(Game::ConfigRegistry::GetModelByConfigId<Models::FormulaBase>("nope"), nullptr);
    ASSERT_EQ(log.Errors.size(), 2u);
    EXPECT_NE(log.Errors[0].find("stage_boss"), std::string::npos);
    EXPECT_NE(log.Errors[1].find("nope"), std::string::npos);
}

TEST_F(BalanceModelTest, ReferencesResolve) {
    const auto& stages = Game::ConfigRegistry::Stage::StageData();
    const Models::Stage::StageData& second = *stages[1];
    // Follows two links, from the stage to its boss data and on to the boss record, and stops at
    // the first null instead of dereferencing it.
    ASSERT_NE(second.Boss(), nullptr);
    ASSERT_NE(second.Boss()->Boss(), nullptr);
    EXPECT_EQ(second.Boss()->Boss()->BossType, Models::BossType::Sumo);
    EXPECT_EQ(second.StageLevel()->Number, 2);
    ASSERT_EQ(second.GuestsSpawnChances().size(), 2u);
    EXPECT_EQ(second.GuestsSpawnChances()[1]->Weight, 10);

    const auto* guestConfig = Game::ConfigRegistry::Stage::StageGuestConfig();
    const Models::GuestDiscontent* discontent = guestConfig->WaitingSeatDiscontent();
    ASSERT_NE(discontent, nullptr);
    EXPECT_FLOAT_EQ(discontent->FirstDelay()->GetValue(5.0f), 4.0f);
    EXPECT_FLOAT_EQ(discontent->ChefHealthDamage()->GetValue(5.0f), -1.5f);
    EXPECT_EQ(Game::ConfigRegistry::Stage::StageBossConfig()->WaitingDishDiscontent()->ConfigId, "discontent_boss");
}

TEST_F(BalanceModelTest, AbsentIdListIsEmptyAndKept) {
    const Models::Stage::StageData& first = *Game::ConfigRegistry::Stage::StageData()[0];
    const auto& list = first.GuestsSpawnChances();
    EXPECT_TRUE(list.empty());
    // Compares addresses, not contents: an accessor that built a new list on each call would fail
    // here, even for an empty one.
    EXPECT_EQ(&first.GuestsSpawnChances(), &list);
    const Models::Stage::StageData& second = *Game::ConfigRegistry::Stage::StageData()[1];
    EXPECT_EQ(&second.GuestsSpawnChances(), &second.GuestsSpawnChances());
}

TEST_F(BalanceModelTest, ColoursAreParsed) {
    const auto* full = Game::ConfigRegistry::GetModelByConfigId<Models::Chef::ChefHealthStepsView>("step_full");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->BarColor(), Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    // Alpha comes from one byte scaled to 0..1, so 128 gives about 0.502.
    EXPECT_FLOAT_EQ(full->ShadowColor().a, 128.0f / 255.0f);
    const auto* quarter = Game::ConfigRegistry::GetModelByConfigId<Models::Chef::ChefHealthStepsView>("step_quarter");
    EXPECT_EQ(quarter->BarColor(), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST_F(BalanceModelTest, ModelSharesRegistryListsAndMapsViews) {
    Game::BalanceSystem system;
    EXPECT_FALSE(system.IsBalanceLoaded());
    // A filled registry is not enough; the model is null until CreateModel has run.
    EXPECT_EQ(system.Model(), nullptr);
    system.CreateModel();
    ASSERT_TRUE(system.IsBalanceLoaded());
    const Game::BalanceModel& model = *system.Model();

    // Equal addresses mean the model exposes the registry's own lists, not copies of them.
    EXPECT_EQ(&model.StageList, &Game::ConfigRegistry::Stage::StageData());
    EXPECT_EQ(&model.DishList, &Game::ConfigRegistry::Dish::DishData());
    EXPECT_EQ(model.StageGuestConfig, Game::ConfigRegistry::Stage::StageGuestConfig());
    ASSERT_EQ(model.DishViewMap.count(Models::DishType::Burger), 1u);
    EXPECT_EQ(model.DishViewMap.at(Models::DishType::Burger)->AssetId, "Views.Dish");
    // A kind with no view has no entry at all, so count is used; at would throw.
    EXPECT_EQ(model.StageBossViewMap.count(Models::BossType::Inspector), 0u);
    EXPECT_EQ(system.GetRecord<Models::StageLevel>("level_normal_2")->Number, 2);
}

TEST_F(BalanceModelTest, ChefHealthStepLookup) {
    // The step chosen is the one with the lowest threshold not below the fraction. For 0.3 the
    // candidates are 0.5 and 1.0, giving step_half; 0.51 leaves only 1.0, giving step_full; 0.25
    // matches its threshold exactly, and negative values fall to step_quarter.
    const Game::BalanceModel model;
    // Steps in the fixture: 1.0, 0.5, 0.5 (later), 0.25.
    struct Case {
        float fraction;
        const char* expected;
    };
    const Case cases[] = {
        {0.5f, "step_half"},  {0.51f, "step_full"}, {0.0f, "step_quarter"}, {0.25f, "step_quarter"},
        {0.3f, "step_half"},  {1.0f, "step_full"},  {-0.5f, "step_quarter"},
    };
    for (const Case& c : cases) {
        const auto* step = model.GetChefHealthStepView(c.fraction);
        ASSERT_NE(step, nullptr) << c.fraction;
        EXPECT_EQ(step->ConfigId, c.expected) << c.fraction;
    }
    // No threshold reaches 1.2, so the result is null and not the top step.
    EXPECT_EQ(model.GetChefHealthStepView(1.2f), nullptr);
}

// Loading the overlay succeeds; the duplicate surfaces only when CreateModel maps views by kind.
// It needs its own folder, so it does without the fixture class and resets the registry itself.
TEST(BalanceModelDuplicatesTest, TwoViewsOfOneKindThrowFromCreateModel) {
    BalanceTests::PrepareRegistry(BalanceTests::ConfigDirWith("two_views_one_kind"));
    Game::BalanceSystem system;
    try {
        system.CreateModel();
        ADD_FAILURE() << "expected a duplicate-key error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("dish_view_burger_2"), std::string::npos) << error.what();
    }
    // A throwing CreateModel must leave the system reporting that nothing is loaded.
    EXPECT_FALSE(system.IsBalanceLoaded());
    BalanceTests::ResetConfig();
}

// A model can be built over an empty registry; its lookups and single records are then null.
TEST(BalanceModelEmptyTest, NoStepsGiveNone) {
    BalanceTests::ResetConfig();
    const Game::BalanceModel model;
    EXPECT_EQ(model.GetChefHealthStepView(0.5f), nullptr);
    EXPECT_EQ(model.GameConfig, nullptr);
}

TEST(BalanceExtensionsTest, IsInRangeIncludesBothBounds) {
    Models::RangeInt range;
    range.FromIncluded = -2;
    range.ToIncluded = 5;
    // Values on each bound and one step outside it, so swapping an inclusive comparison for a
    // strict one fails.
    const std::pair<int, bool> cases[] = {{-3, false}, {-2, true}, {0, true}, {5, true}, {6, false}};
    for (const auto& [value, inside] : cases) {
        EXPECT_EQ(Game::BalanceExtensions::IsInRange(range, value), inside) << value;
    }
}

}  // namespace
