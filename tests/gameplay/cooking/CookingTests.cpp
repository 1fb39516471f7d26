/*
 * Checks how long the kitchen needs for a dish, that a finished dish blocks the next one, and how
 * damage and criticals are worked out. The fixture registers the balance, fake stats and a real
 * factor system before a test builds its CookingSystem. Time moves only through AdvanceFrame, and
 * a dish leaves the kitchen only through TryClaimDish. The critical test replays a seeded random
 * sequence to predict each flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "balance/BalanceModel.h"
#include "core/services/ScopedServiceLocator.h"
#include "economy/factors/FactorSystem.h"
#include "economy/factors/IFactorSource.h"
#include "engine/platform/Random.h"
#include "gameplay/GameplayTestSupport.h"
#include "gameplay/cooking/CookingSystem.h"
#include "support/CaseName.h"

namespace {

using Game::Cooking::CookingSystem;
using Models::StatType;

class ConstFactor final : public Game::IFactorSource {
public:
    ConstFactor(Game::FactorType type, float value) : _type(type), _value(value) {}
    Game::FactorType FactorType() const override { return _type; }
    float FactorValue() const override { return _value; }

private:
    Game::FactorType _type;
    float _value;
};

class CookingTest : public testing::Test {
protected:
    void SetUp() override {
        GameplayTests::PrepareBalance("");
        _balance = std::make_unique<Game::BalanceModel>();
        _locator.Locator().Register<Game::BalanceModel>(_balance.get());
        _locator.Locator().Register<Game::IStatsSystem>(&stats);
        _locator.Locator().Register<Game::IFactorSystem>(&factors);
        // These values carry the expectations below: a plain dish deals 10 and a critical one 20
        // before factors, and progress grows by 2 a second.
        stats.values[StatType::Attack] = 10.0f;
        stats.values[StatType::Speed] = 2.0f;
        stats.values[StatType::CriticalAttack] = 2.0f;
    }
    void TearDown() override { BalanceTests::ResetConfig(); }

    // Frames of 1/8 s until a dish can be claimed.
    static int FramesUntilDish(CookingSystem& kitchen, std::unique_ptr<Game::Dish::DishModel>& dish) {
        for (int frame = 1; frame <= 100; ++frame) {
            GameplayTests::AdvanceFrame(0.125f);
            // Update runs before the claim, so a dish finished in this frame is counted in it. The
            // result starts at 1, and -1 means no dish within 100 frames (12.5 s).
            kitchen.Update();
            if (kitchen.TryClaimDish(dish)) return frame;
        }
        return -1;
    }

    GameplayTests::FakeStats stats;
    Game::FactorSystem factors;

private:
    Game::Services::ScopedServiceLocator _locator;
    std::unique_ptr<Game::BalanceModel> _balance;
};

TEST_F(CookingTest, ADishTakesJustOverOneOverSpeedAndWaitsToBeClaimed) {
    CookingSystem kitchen;
    std::unique_ptr<Game::Dish::DishModel> dish;
    // Speed 2: 0.25 a frame; 1.0 after four frames is not finished yet.
    EXPECT_EQ(FramesUntilDish(kitchen, dish), 5);
    // Ten frames would be worth 2.5 dishes, but progress stops at the first value above 1: 0.25,
    // 0.5, 0.75, 1.0, 1.25.
    for (int i = 0; i < 10; ++i) {
        GameplayTests::AdvanceFrame(0.125f);
        kitchen.Update();
    }
    EXPECT_GT(kitchen.Model().Progress, 1.0f);
    EXPECT_LT(kitchen.Model().Progress, 1.5f) << "a finished dish stops the kitchen";
    EXPECT_TRUE(kitchen.TryClaimDish(dish));
    EXPECT_FALSE(kitchen.TryClaimDish(dish)) << "the next dish starts from zero";
    EXPECT_EQ(kitchen.CookedDishesCount(), 2);
}

struct CriticalCase {
    const char* name;
    float chance;
    float attackFactor;
};
// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const CriticalCase& c, std::ostream* os) { *os << c.name; }

class CookingCriticalTest : public CookingTest, public testing::WithParamInterface<CriticalCase> {};

// The kitchen's critical flags follow the seeded generator's draws in [0, 100].
TEST_P(CookingCriticalTest, DamageAndCriticalsFollowTheRandomSequence) {
    const CriticalCase& c = GetParam();
    stats.values[StatType::CriticalAttackChance] = c.chance;
    ConstFactor attack(Game::FactorType::AttackDamage, c.attackFactor);
    factors.RegisterSource(attack);
    Engine::Random::Seed(2024);
    std::vector<bool> expected;
    // One draw per dish, in order. The comparison includes equality, so a chance of 100 makes even
    // the highest draw critical.
    for (int i = 0; i < 40; ++i) expected.push_back(Engine::Random::Range(0.0f, 100.0f) <= c.chance);

    // Seeding again replays the same draws for the kitchen. An extra or missing draw per dish
    // would shift the flags against `expected`.
    Engine::Random::Seed(2024);
    CookingSystem kitchen;
    std::vector<bool> critical;
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<Game::Dish::DishModel> dish;
        // This has to stop the test on failure, because `dish` is dereferenced right after it.
        ASSERT_GT(FramesUntilDish(kitchen, dish), 0);
        critical.push_back(dish->IsCritical);
        const float base = 10.0f * c.attackFactor;
        EXPECT_FLOAT_EQ(dish->Damage, dish->IsCritical ? base * 2.0f : base);
    }
    EXPECT_EQ(critical, expected);
}

// The last case repeats the 50 percent chance with a factor of 1.5: damage becomes 15 or 30, while
// the critical sequence must match the "Half" case.
INSTANTIATE_TEST_SUITE_P(Chances, CookingCriticalTest,
                         testing::Values(CriticalCase{"Never", 0.0f, 1.0f}, CriticalCase{"Half", 50.0f, 1.0f},
                                         CriticalCase{"Always", 100.0f, 1.0f},
                                         CriticalCase{"HalfWithAttackFactor", 50.0f, 1.5f}),
                         TestSupport::CaseName{});

}  // namespace
