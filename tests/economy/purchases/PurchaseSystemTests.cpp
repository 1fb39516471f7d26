/*
 * Checks buying and rewarding over a complete economy. Buy tries to take the price; when that
 * succeeds it runs the success callback and then gives the rewards, and when the resource falls
 * short it runs the failure callback and takes nothing. Callbacks made by Note write into the
 * world's Events, so their place among the resource signals can be compared directly. Prices and
 * rewards are handled by their class, and unknown classes end differently: a price is logged, a
 * reward throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "economy/EconomyTestSupport.h"
#include "economy/purchases/ResourcePriceModel.h"
#include "economy/rewards/ResourceRewardModel.h"
#include "economy/rewards/StatRewardModel.h"

namespace {

using EconomyTests::EconomyWorld;
using EconomyTests::LogCapture;
using Game::ResourcePriceModel;
using Game::ResourceRewardModel;
using Game::StatRewardModel;
using Models::ResourceType;
using Models::StatType;

// Classes with no handler of their own, used for the unknown-class cases.
struct OtherPrice : Game::IPriceModel {};
struct OtherReward : Game::IRewardModel {};

class PurchaseTest : public ::testing::Test {
protected:
    // Callbacks that note themselves among the bus's signals.
    Game::PurchaseCallback Note(const char* text) {
        // Keeps the pointer, not a copy of the text, so the text must outlive the callback; string
        // literals do.
        return [this, text] { _world.Events.push_back(text); };
    }

    // Declared first, so it is listening before the world is built and until after it is
    // destroyed.
    LogCapture _log;
    EconomyWorld _world;
};

struct BuyCase {
    const char* name;
    int held;
    int price;
    bool succeeds;
};

TEST_F(PurchaseTest, PriceIsTakenThenSuccessRunsThenTheRewardsAreGiven) {
    const std::vector<BuyCase> cases = {
        {"exact amount", 100, 100, true},
        {"one short", 99, 100, false},
        {"price 0", 0, 0, true},
    };
    auto& resources = _world.Resources();
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The world is shared by the cases and the failed purchase leaves 99 Soft behind, so the
        // balance is emptied first.
        resources.TrySubtractResource(ResourceType::Soft, resources.GetResourceAmount(ResourceType::Soft));
        resources.AddResource(ResourceType::Soft, c.held);
        // Hard starts at 5 and grows by 7 per paid case, so it is checked against its value before
        // the purchase.
        const int hard = resources.GetResourceAmount(ResourceType::Hard);
        _world.Events.clear();

        const ResourceRewardModel gems(7, ResourceType::Hard);
        const StatRewardModel speed(StatType::Speed, 0.5f);
        _world.Purchases().Buy(ResourcePriceModel(ResourceType::Soft, c.price), {&gems, &speed}, Note("success"),
                               Note("failure"));

        if (c.succeeds) {
            // The stat reward leaves no entry, as the world subscribes only to resource and level
            // signals. A price of 0 still signals a subtraction.
            EXPECT_EQ(_world.Events, (std::vector<std::string>{"Subtracted Soft", "success", "Added Hard"}));
            EXPECT_EQ(resources.GetResourceAmount(ResourceType::Soft), c.held - c.price);
            EXPECT_EQ(resources.GetResourceAmount(ResourceType::Hard), hard + 7);
        } else {
            EXPECT_EQ(_world.Events, (std::vector<std::string>{"failure"}));
            EXPECT_EQ(resources.GetResourceAmount(ResourceType::Soft), c.held);
            EXPECT_EQ(resources.GetResourceAmount(ResourceType::Hard), hard);
        }
    }
    EXPECT_FLOAT_EQ(_world.Stats().GetStatValue(StatType::Speed), 1.0f) << "two paid purchases, 0.5 each";
}

TEST_F(PurchaseTest, SingleRewardAndAbsentCallbacks) {
    _world.Resources().AddResource(ResourceType::Soft, 10);
    const StatRewardModel attack(StatType::Attack, 3.0f);
    _world.Purchases().Buy(ResourcePriceModel(ResourceType::Soft, 10), attack, nullptr, nullptr);
    // No Soft is left, so this purchase fails: it gives no reward and gets by without a failure
    // callback.
    _world.Purchases().Buy(ResourcePriceModel(ResourceType::Soft, 10), attack, nullptr, nullptr);
    EXPECT_FLOAT_EQ(_world.Stats().GetStatValue(StatType::Attack), 10.0f + 3.0f) << "the track's 10 plus one reward";
    EXPECT_EQ(_world.Resources().GetResourceAmount(ResourceType::Soft), 0);
}

// Neither callback runs: an unknown price is not treated as a failed payment.
TEST_F(PurchaseTest, PriceOfAnUnknownClassDoesNothing) {
    const OtherPrice price;
    const ResourceRewardModel soft(5, ResourceType::Soft);
    _world.Events.clear();
    _world.Purchases().Buy(price, soft, Note("success"), Note("failure"));
    EXPECT_TRUE(_world.Events.empty());
    EXPECT_EQ(_world.Resources().GetResourceAmount(ResourceType::Soft), 0);
    EXPECT_EQ(_log.CountErrors("[PurchaseSystem] There is no processor with model type \"OtherPrice\""), 1);
}

TEST_F(PurchaseTest, RewardsAreGivenInOrderAndAnUnknownClassIsAnError) {
    std::vector<std::string> order;
    _world.Resources().SubscribeToAmountChangedEvent(ResourceType::Experience, [&](int amount) {
        order.push_back("experience " + std::to_string(amount) + ", attack " +
                        std::to_string(static_cast<int>(_world.Stats().GetStatValue(StatType::Attack))));
    });
    // An amount of 0 still raises the changed event, which lets it sample Attack before and after
    // the stat reward: 10, then 10 + 5 = 15.
    const ResourceRewardModel experience(0, ResourceType::Experience);
    const StatRewardModel attack(StatType::Attack, 5.0f);
    _world.Rewards().GiveRewards({&experience, &attack, &experience});
    EXPECT_EQ(order, (std::vector<std::string>{"experience 0, attack 10", "experience 0, attack 15"}));

    const OtherReward other;
    EXPECT_THROW(_world.Rewards().GiveReward(other), std::out_of_range);
}

TEST(PurchaseModelsTest, ModelsAreEqualByValue) {
    EXPECT_EQ(ResourcePriceModel(ResourceType::Soft, 100), ResourcePriceModel(ResourceType::Soft, 100));
    EXPECT_NE(ResourcePriceModel(ResourceType::Soft, 100), ResourcePriceModel(ResourceType::Hard, 100));
    EXPECT_NE(ResourcePriceModel(ResourceType::Soft, 100), ResourcePriceModel(ResourceType::Soft, 99));
    Models::RewardResource config;
    config.ResourceType = ResourceType::Key1;
    config.ResourceAmount = 2;
    EXPECT_EQ(ResourceRewardModel(config), ResourceRewardModel(2, ResourceType::Key1));
}

}  // namespace
