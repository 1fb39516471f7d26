/*
 * Checks how the chef's health reacts to damage, regeneration and stat changes, and in which
 * frames waiting parties hit the chef. The numbers come from a fake stats service in a scoped
 * locator: a test edits `stats.values`, then calls Update so the system picks the change up.
 * Systems are built in the test body, after SetUp has registered the stats. The timing fixture
 * adds a loaded balance and a helper that turns health losses into frame numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "balance/ConfigRegistry.h"
#include "balance/models/GuestDiscontent.h"
#include "core/services/ScopedServiceLocator.h"
#include "gameplay/GameplayTestSupport.h"
#include "gameplay/chefhealth/ChefHealthDamageController.h"
#include "gameplay/chefhealth/ChefHealthSystem.h"
#include "tools/time/Timer.h"

namespace {

using Game::Systems::Chef::Health::ChefHealthSystem;
using Game::Systems::Chef::Health::IChefHealthSystem;
using Models::StatType;

class ChefHealthTest : public testing::Test {
protected:
    void SetUp() override {
        stats.values[StatType::Health] = 100.0f;
        stats.values[StatType::HealthRegen] = 0.0f;
        _locator.Locator().Register<Game::IStatsSystem>(&stats);
        // Tests that advance no further frame run each Update with this 1/60 s step, hence the
        // 2/60 in the regeneration test.
        GameplayTests::AdvanceFrame(1.0f / 60.0f);
    }

    GameplayTests::FakeStats stats;

private:
    Game::Services::ScopedServiceLocator _locator;
};

TEST_F(ChefHealthTest, DamageClampsAtZeroAndLogsItsThreeNumbers) {
    ChefHealthSystem health;
    health.DoDamage(95.0f);
    // Capture starts after the first hit, so only the clamping hit is logged: 5 health is left and
    // 12 more would give -7. The line reports the full 12, not the 5 actually lost.
    BalanceTests::LogCapture log;
    health.DoDamage(12.0f);
    EXPECT_EQ(health.HealthInfo().Health(), 0.0f);
    ASSERT_EQ(log.Infos.size(), 1u);
    EXPECT_EQ(log.Infos[0], "[ChefHealthSystem] Chef damage: 12; Current : 0/100");
}

TEST_F(ChefHealthTest, RaisingTheStatKeepsTheFraction) {
    ChefHealthSystem health;
    health.DoDamage(50.0f);
    stats.values[StatType::Health] = 150.0f;
    health.Update();
    EXPECT_FLOAT_EQ(health.HealthInfo().Health(), 75.0f);
    EXPECT_FLOAT_EQ(health.HealthInfo().MaxHealth(), 150.0f);
}

TEST_F(ChefHealthTest, RegenerationNeverPassesTheMaximum) {
    stats.values[StatType::HealthRegen] = 2.0f;
    ChefHealthSystem health;
    health.DoDamage(1.0f);
    health.Update();
    EXPECT_NEAR(health.HealthInfo().Health(), 99.0f + 2.0f / 60.0f, 1e-4);
    // Sixty more steps would add another 2 points and end near 101.03, so the cap at 100 is really
    // reached.
    for (int i = 0; i < 60; ++i) health.Update();
    EXPECT_EQ(health.HealthInfo().Health(), 100.0f);
    health.DoDamage(70.0f);
    health.DoFullHeal();
    EXPECT_EQ(health.HealthInfo().Health(), 100.0f);
}

// A Health stat that is not a usable maximum must never poison the model.
TEST_F(ChefHealthTest, UnusableHealthStatNeverGivesANonFiniteHealth) {
    ChefHealthSystem health;
    for (const float bad : {0.0f, -20.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        stats.values[StatType::Health] = bad;
        health.Update();
        EXPECT_TRUE(std::isfinite(health.HealthInfo().Health())) << bad;
        EXPECT_EQ(health.HealthInfo().MaxHealth(), 0.0f) << bad;
        stats.values[StatType::Health] = 100.0f;
        health.Update();
        // A maximum of 0 leaves no fraction to keep, so a usable stat brings the chef back at full
        // health.
        EXPECT_EQ(health.HealthInfo().Health(), 100.0f) << bad;
    }
}

// Hits of a waiting party: FirstDelay 3, NextDelay 2, damage 5 (fixture "discontent").
class ChefDamageTimingTest : public ChefHealthTest {
protected:
    void SetUp() override {
        ChefHealthTest::SetUp();
        GameplayTests::PrepareBalance("discontent");
        discontent = Game::ConfigRegistry::GetModelByConfigId<Models::GuestDiscontent>("discontent_guest");
        ASSERT_NE(discontent, nullptr);
    }
    void TearDown() override { BalanceTests::ResetConfig(); }

    // Frames (of 1/8 s, exact in binary) in which the chef was hit during
    // `seconds`, once per hit, for `parties` waiting parties.
    std::vector<int> HitFrames(int parties, float seconds) {
        ChefHealthSystem health;
        Game::Services::SL::Register<IChefHealthSystem>(&health);
        Game::Stage::ChefHealthDamageController controller(_stage);
        std::vector<Game::Common::Timer> timers(static_cast<std::size_t>(parties));
        for (auto& timer : timers) controller.ResetFirstDelay(*discontent, timer);
        std::vector<int> hits;
        for (int frame = 1; frame <= static_cast<int>(seconds * 8.0f); ++frame) {
            GameplayTests::AdvanceFrame(0.125f);
            const float before = health.HealthInfo().Health();
            for (auto& timer : timers) controller.Update(*discontent, timer);
            // A hit costs 5, so the loss divided by 5 is the number of hits in this frame;
            // rounding absorbs float error. The count holds only while health stays above zero.
            const int count = static_cast<int>(std::lround((before - health.HealthInfo().Health()) / 5.0f));
            for (int i = 0; i < count; ++i) hits.push_back(frame);
        }
        return hits;
    }

    const Models::GuestDiscontent* discontent = nullptr;

private:
    GameplayTests::FakeStageInfo _stage;
};

TEST_F(ChefDamageTimingTest, FirstHitAfterFirstDelayThenEveryNextDelay) {
    // At 8 frames a second the 3 s delay ends in frame 24 and each 2 s delay 16 frames later. 7.5
    // s is 60 frames, so the hit due in frame 72 falls outside.
    EXPECT_EQ(HitFrames(1, 7.5f), (std::vector<int>{24, 40, 56}));
}

TEST_F(ChefDamageTimingTest, TwoPartiesHitTwiceAsOften) {
    EXPECT_EQ(HitFrames(2, 5.5f), (std::vector<int>{24, 24, 40, 40}));
}

}  // namespace
