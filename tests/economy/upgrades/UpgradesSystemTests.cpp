/*
 * Checks upgrade tracks, which sell steps of a stat for a resource, together with the stats they
 * raise and the factors that multiply values. The tracks come from JSON documents given to an
 * EconomyWorld. Purchase tests add Soft, call Upgrade and compare level, value, next price, stat
 * and remaining Soft together, since one purchase can change all five. The factor test works on a
 * FactorSystem without a world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "economy/EconomyTestSupport.h"

namespace {

using EconomyTests::EconomyWorld;
using EconomyTests::LogCapture;
using Models::ResourceType;
using Models::StatType;

// The arguments are placed by index, not by order, and doubled braces stand for literal ones.
// Start value 10, step 2 and type 0 (Attack) are fixed, so one purchase leads to 12.
std::string UpgradeDocument(int priceBase, float priceFactor, int startLevel, int maxLevel) {
    return fmt::format(R"([{{"configId": "upgrade_attack", "priceResourceType": 1, "startValue": 10.0,
        "startLevel": {2}, "maxLevel": {3}, "priceFactor": {1}, "type": 0, "priceBase": {0}, "valueStep": 2.0}}])",
                       priceBase, priceFactor, startLevel, maxLevel);
}

// Snapshot of the Attack track. `price` is for the next step; `value` is the track's own figure
// and `stat` what the stats system holds, so a difference between the two shows.
struct TrackState {
    int level;
    float value;
    int price;
    float stat;
    int soft;
};

// The price optional is dereferenced unchecked, so the world must have an Attack track.
TrackState StateOf(EconomyWorld& world) {
    auto& upgrades = world.Upgrades();
    return {upgrades.GetUpgradeLevel(StatType::Attack), upgrades.GetUpgradeValue(StatType::Attack),
            upgrades.GetNextUpgradePriceModel(StatType::Attack)->ResourceAmount,
            world.Stats().GetStatValue(StatType::Attack), world.Resources().GetResourceAmount(ResourceType::Soft)};
}

void ExpectState(EconomyWorld& world, const TrackState& expected) {
    const TrackState actual = StateOf(world);
    EXPECT_EQ(actual.level, expected.level);
    EXPECT_FLOAT_EQ(actual.value, expected.value);
    EXPECT_EQ(actual.price, expected.price);
    EXPECT_FLOAT_EQ(actual.stat, expected.stat);
    EXPECT_EQ(actual.soft, expected.soft);
}

TEST(UpgradesTest, AttackTrackRisesByItsStepAndItsPriceGrowsByTheFactor) {
    LogCapture log;
    EconomyWorld world;
    // At the start the price is the plain base, 100. After a purchase it is the base times the
    // factor to the power of the level held before it: 100 x 1.5 = 150, then 100 x 1.5^2 = 225.
    ExpectState(world, {1, 10.0f, 100, 10.0f, 0});
    EXPECT_EQ(world.Upgrades().GetNextUpgradePriceModel(StatType::Attack),
              Game::ResourcePriceModel(ResourceType::Soft, 100));
    EXPECT_FLOAT_EQ(world.Upgrades().GetNextUpgradeValue(StatType::Attack), 12.0f);

    {
        SCOPED_TRACE("not affordable");
        world.Upgrades().Upgrade(StatType::Attack);
        ExpectState(world, {1, 10.0f, 100, 10.0f, 0});
    }

    world.Resources().AddResource(ResourceType::Soft, 100);
    EXPECT_TRUE(world.Upgrades().CanUpgrade(StatType::Attack)) << "holding exactly the price";
    world.Upgrades().Upgrade(StatType::Attack);
    ExpectState(world, {2, 12.0f, 150, 12.0f, 0});

    world.Resources().AddResource(ResourceType::Soft, 149);
    EXPECT_FALSE(world.Upgrades().CanUpgrade(StatType::Attack));
    world.Resources().AddResource(ResourceType::Soft, 1);
    world.Upgrades().Upgrade(StatType::Attack);
    ExpectState(world, {3, 14.0f, 225, 14.0f, 0});
    EXPECT_TRUE(log.Errors.empty());
}

struct PriceCase {
    int priceBase;
    float priceFactor;
    int startLevel;
    int expectedSecondPrice;
};

// Ties go to the even neighbour: 225 x 0.5 = 112.5 becomes 112, where rounding half up would give
// 113, and 113.5 becomes 114.
TEST(UpgradesTest, PricesAreRoundedHalfToEvenInSinglePrecision) {
    const std::vector<PriceCase> cases = {
        {225, 0.5f, 1, 112},   // 112.5
        {227, 0.5f, 1, 114},   // 113.5
        {100, 1.15f, 1, 115},  // 1.15f is slightly above 1.15
        {100, 1.5f, 0, 100},   // from level 0 the first exponent is 0
        {100, 1.5f, 3, 338},   // 337.5: the level held before the purchase is the exponent
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(fmt::format("{0} x {1} from level {2}", c.priceBase, c.priceFactor, c.startLevel));
        auto documents = EconomyTests::DefaultDocuments();
        documents["UpgradeData"] = UpgradeDocument(c.priceBase, c.priceFactor, c.startLevel, -1);
        EconomyWorld world(documents);
        // Exactly the first price, which is the base whatever the start level, so the purchase
        // succeeds and leaves no Soft.
        world.Resources().AddResource(ResourceType::Soft, c.priceBase);
        world.Upgrades().Upgrade(StatType::Attack);
        ExpectState(world, {c.startLevel + 1, 12.0f, c.expectedSecondPrice, 12.0f, 0});
    }
}

TEST(UpgradesTest, CappedTrackIsNotBoughtThoughAffordable) {
    auto documents = EconomyTests::DefaultDocuments();
    documents["UpgradeData"] = UpgradeDocument(100, 1.5f, 3, 3);
    EconomyWorld world(documents);
    world.Resources().AddResource(ResourceType::Soft, 500);
    // True even at the cap, because 500 covers the price of 100; it is Upgrade that refuses and
    // leaves the 500 untouched. Callers cannot read the cap from CanUpgrade.
    EXPECT_TRUE(world.Upgrades().CanUpgrade(StatType::Attack));
    world.Upgrades().Upgrade(StatType::Attack);
    ExpectState(world, {3, 10.0f, 100, 10.0f, 500});
}

TEST(UpgradesTest, StatWithoutTrackReportsAndAnswersNeutrally) {
    LogCapture log;
    EconomyWorld world;
    auto& upgrades = world.Upgrades();
    upgrades.Upgrade(StatType::Speed);
    EXPECT_FLOAT_EQ(upgrades.GetUpgradeValue(StatType::Speed), 0.0f);
    EXPECT_FLOAT_EQ(upgrades.GetNextUpgradeValue(StatType::Speed), 0.0f);
    // The price is empty and not 0, so a missing track cannot pass for a free upgrade.
    EXPECT_FALSE(upgrades.GetNextUpgradePriceModel(StatType::Speed).has_value());
    EXPECT_FALSE(upgrades.CanUpgrade(StatType::Speed));
    EXPECT_EQ(log.CountErrors("[UpgradesSystem] There is no profile with type Speed"), 5);
}

TEST(UpgradesTest, OldProfileGainsNewTracksAndKeepsItsProgress) {
    // The stored profile has these five tracks while the documents define six; HealthRegen is the
    // one to be added on loading.
    const StatType fiveStats[] = {StatType::Attack, StatType::Speed, StatType::CriticalAttackChance,
                                  StatType::CriticalAttack, StatType::Health};
    std::string data = "[";
    std::string tracks;
    std::string stats;
    for (int i = 0; i < 6; ++i) {
        data += fmt::format(R"({0}{{"configId": "upgrade_{1}", "priceResourceType": 1, "startValue": {2}.0,
            "startLevel": 1, "maxLevel": -1, "priceFactor": 1.5, "type": {1}, "priceBase": 10, "valueStep": 1.0}})",
                            i == 0 ? "" : ",", i, 10 * (i + 1));
    }
    data += "]";
    for (const StatType type : fiveStats) {
        const int i = static_cast<int>(type);
        // A track at level 4 has made three steps of 1.0, hence start plus 3, and its price is 10
        // x 1.5^3 = 33.75, rounded to 34.
        tracks += fmt::format(R"({0}{{"StatType": {1}, "UpgradeValue": {2}.0, "LevelValue": 4, "PriceValue": 34}})",
                              tracks.empty() ? "" : ",", i, 10 * (i + 1) + 3);
        stats += fmt::format(R"({0}{{"StatType": {1}, "StatValue": {2}.0}})", stats.empty() ? "" : ",", i,
                             10 * (i + 1) + 3);
    }
    auto documents = EconomyTests::DefaultDocuments();
    documents["UpgradeData"] = data;
    EconomyWorld world(documents);
    world.RestartWithProfile(fmt::format(R"({{"Profile": {{"Stats": {{"StatProfiles": [{0}]}},
        "Upgrades": {{"UpgradeProfiles": [{1}]}}}}}})", stats, tracks));

    for (const StatType type : fiveStats) {
        SCOPED_TRACE(Models::ToString(type));
        const float kept = static_cast<float>(10 * (static_cast<int>(type) + 1) + 3);
        EXPECT_EQ(world.Upgrades().GetUpgradeLevel(type), 4);
        EXPECT_FLOAT_EQ(world.Upgrades().GetUpgradeValue(type), kept);
        // Attack must stay at 13; adding its start value again on loading would give 23.
        EXPECT_FLOAT_EQ(world.Stats().GetStatValue(type), kept) << "no second start value";
    }
    EXPECT_EQ(world.Upgrades().GetUpgradeLevel(StatType::HealthRegen), 1);
    // As the sixth track it starts at 10 x 6 = 60, and that value reaches the stat too, because
    // the track is new to the profile.
    EXPECT_FLOAT_EQ(world.Upgrades().GetUpgradeValue(StatType::HealthRegen), 60.0f);
    EXPECT_FLOAT_EQ(world.Stats().GetStatValue(StatType::HealthRegen), 60.0f);
    EXPECT_EQ(world.Upgrades().GetNextUpgradePriceModel(StatType::HealthRegen)->ResourceAmount, 10);
}

TEST(StatsTest, StatsAreCreatedOnFirstUseAndNeverSubtractedBelowZero) {
    LogCapture log;
    EconomyWorld world;
    auto& stats = world.Stats();
    // A plain read creates the stat at 0, which is why type 3 is in the saved list below.
    // Subtracting from a missing stat, as in the next line, reports an error.
    EXPECT_FLOAT_EQ(stats.GetStatValue(StatType::CriticalAttack), 0.0f);
    stats.SubtractStatValue(StatType::Speed, 1.0f);
    EXPECT_EQ(log.CountErrors("[StatsSystem] There is no profile with type Speed"), 1);
    stats.AddStatValue(StatType::Speed, 3.0f);
    stats.SubtractStatValue(StatType::Speed, 5.0f);
    EXPECT_FLOAT_EQ(stats.GetStatValue(StatType::Speed), 0.0f);
    // Shows that 3 - 5 was kept as 0: from -2 the result would be -0.5 and not 1.5.
    stats.AddStatValue(StatType::Speed, 1.5f);

    world.Save();
    EXPECT_EQ(world.SavedSections().at("Stats"), nlohmann::ordered_json::parse(R"({"StatProfiles": [
        {"StatType": 0, "StatValue": 10.0}, {"StatType": 3, "StatValue": 0.0},
        {"StatType": 1, "StatValue": 1.5}]})"));
}

// Inside the struct `FactorType` names the method, so the type has to be written Game::FactorType.
// `value` stays changeable so that a test can alter a registered source.
struct Boost : Game::IFactorSource {
    Boost(Game::FactorType type, float value) : type(type), value(value) {}
    Game::FactorType FactorType() const override { return type; }
    float FactorValue() const override { return value; }
    Game::FactorType type;
    float value;
};

TEST(FactorsTest, FactorIsTheProductOfItsSources) {
    struct Case {
        std::vector<float> values;
        float expected;
    };
    const std::vector<Case> cases = {{{}, 1.0f}, {{2.0f, 0.5f}, 1.0f}, {{2.0f, 3.0f}, 6.0f}};
    for (const Case& c : cases) {
        Game::FactorSystem factors;
        std::vector<Boost> boosts;
        boosts.reserve(c.values.size() + 1);
        // All boosts are in place before the first is registered, so the vector does not move an
        // object the factor system refers to.
        for (float value : c.values) boosts.emplace_back(Game::FactorType::AttackSpeed, value);
        boosts.emplace_back(Game::FactorType::AttackDamage, 10.0f);
        for (const Boost& boost : boosts) factors.RegisterSource(boost);
        // Registering the same source again has no effect: 2 x 3 stays 6 and does not become 36.
        for (const Boost& boost : boosts) factors.RegisterSource(boost);
        EXPECT_FLOAT_EQ(factors.GetFactorValue(Game::FactorType::AttackSpeed), c.expected);
        EXPECT_FLOAT_EQ(factors.GetFactorValue(Game::FactorType::AttackDamage), 10.0f);
    }
    // Values are read at every query.
    Game::FactorSystem factors;
    Boost boost(Game::FactorType::CriticalAttackDamage, 2.0f);
    factors.RegisterSource(boost);
    boost.value = 4.0f;
    EXPECT_FLOAT_EQ(factors.GetFactorValue(Game::FactorType::CriticalAttackDamage), 4.0f);
}

}  // namespace
