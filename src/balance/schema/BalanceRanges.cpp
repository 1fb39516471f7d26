/*
 * Checks that the numbers in parsed records lie in usable ranges. Check builds a short-lived
 * RangeChecker, whose Run walks the records kind by kind and tests fields with Above or AtLeast. A
 * failed test appends one line to the caller's problem list and the walk goes on, so one pass
 * collects every violation.
 */
#include "balance/schema/BalanceRanges.h"

#include <fmt/format.h>

#include "balance/models/FormulaPower.h"
#include "balance/models/GameConfig.h"
#include "balance/models/PriceResource.h"
#include "balance/models/RangeInt.h"
#include "balance/models/ResourceModelRestorable.h"
#include "balance/models/RewardResource.h"
#include "balance/models/levels/LevelMilestone.h"
#include "balance/models/stage/GuestData.h"
#include "balance/models/stage/GuestSpawnChance.h"
#include "balance/models/stage/StageBossConfig.h"
#include "balance/models/stage/StageGuestConfig.h"
#include "balance/models/upgrades/UpgradeData.h"

namespace Game {
namespace {

using namespace Models;

// The value the content uses for "no limit" and "until midnight".
constexpr int Unbounded = -1;

// Keeps references to the data set and the problem list, so both must outlive it; Check uses it
// only as a temporary.
class RangeChecker {
public:
    RangeChecker(const ConfigDataSet& data, std::vector<std::string>& problems) : _data(data), _problems(problems) {}

    // The bound itself fails. The negated comparison also catches NaN, which value <= bound would
    // let through. Value and bound share one T, so a float field needs 0.0f rather than 0.
    template <class T>
    void Above(const ConfigRecord& record, const char* key, T value, T bound) {
        if (!(value > bound)) Report(record, key, fmt::format("expected a number above {0}, found {1}", bound, value));
    }
    // The bound itself passes, and NaN is reported here too. A maxCalories of -5 against 0 gives
    // "expected 0 or more, found -5".
    template <class T>
    void AtLeast(const ConfigRecord& record, const char* key, T value, T bound) {
        if (!(value >= bound)) Report(record, key, fmt::format("expected {0} or more, found {1}", bound, value));
    }

    void Run() {
        for (const auto* guest : _data.List<Stage::GuestData>()) {
            // The key strings end up in the problem text, so they should match the spelling used
            // in the config, not that of the C++ field.
            Above(*guest, "movingSpeed", guest->MovingSpeed, 0.0f);
            Above(*guest, "eatingSpeed", guest->EatingSpeed, 0.0f);
            AtLeast(*guest, "maxCalories", guest->MaxCalories, 0);
        }
        for (const auto* config : _data.List<Stage::StageGuestConfig>()) {
            Above(*config, "healthFactor", config->HealthFactor, 0.0f);
            AtLeast(*config, "healthDefault", config->HealthDefault, 1);
            Above(*config, "rewardSoftFactor", config->RewardSoftFactor, 0.0f);
            AtLeast(*config, "rewardSoftBase", config->RewardSoftBase, 0);
            Above(*config, "rewardXpFactor", config->RewardXpFactor, 0.0f);
            AtLeast(*config, "rewardXpBase", config->RewardXpBase, 0);
            // Zero is accepted here, unlike for the factors above.
            AtLeast(*config, "eatingCooldown", config->EatingCooldown, 0.0f);
        }
        for (const auto* config : _data.List<Stage::StageBossConfig>()) {
            Above(*config, "healthFactor", config->HealthFactor, 0.0f);
            AtLeast(*config, "healthDefault", config->HealthDefault, 1);
            Above(*config, "rewardSoftFactor", config->RewardSoftFactor, 0.0f);
            AtLeast(*config, "rewardSoftBase", config->RewardSoftBase, 0);
            // The length of a boss fight has no counterpart among the guest settings and may not
            // be zero.
            Above(*config, "timeToEat", config->TimeToEat, 0.0f);
            AtLeast(*config, "eatingCooldown", config->EatingCooldown, 0.0f);
        }
        for (const auto* formula : _data.List<FormulaPower>()) Above(*formula, "factor", formula->Factor, 0.0f);
        for (const auto* model : _data.List<ResourceModelRestorable>()) {
            AtLeast(*model, "restoreValue", model->RestoreValue, 1);
            // -1 skips the test, but other values below 1 are reported, so neither 0 nor -2
            // passes.
            if (model->RestoreTime != Unbounded) AtLeast(*model, "restoreTime", model->RestoreTime, 1);
        }
        for (const auto* upgrade : _data.List<Upgrades::UpgradeData>()) {
            Above(*upgrade, "priceFactor", upgrade->PriceFactor, 0.0f);
            AtLeast(*upgrade, "priceBase", upgrade->PriceBase, 0);
            AtLeast(*upgrade, "startLevel", upgrade->StartLevel, 1);
            // The lower bound comes from the record itself: with startLevel 3, a maxLevel of 3
            // passes and 2 is reported, while -1 means no cap and skips the test.
            if (upgrade->MaxLevel != Unbounded) AtLeast(*upgrade, "maxLevel", upgrade->MaxLevel, upgrade->StartLevel);
        }
        for (const auto* milestone : _data.List<Levels::LevelMilestone>()) {
            // Y is the exponent of the experience curve. At 0 the power would be 1 whatever the
            // level, so thresholds would stop growing.
            Above(*milestone, "y", milestone->Y, 0.0f);
        }
        for (const auto* range : _data.List<RangeInt>()) {
            // Both ends belong to the range, so 5 to 5 is a valid range of one value, while 5 to 4
            // is reported.
            AtLeast(*range, "toIncluded", range->ToIncluded, range->FromIncluded);
        }
        for (const auto* config : _data.List<GameConfig>()) {
            AtLeast(*config, "maxDishesPerTable", config->MaxDishesPerTable, 1);
            AtLeast(*config, "maxDishesPerBossTable", config->MaxDishesPerBossTable, 1);
        }
        for (const auto* price : _data.List<PriceResource>()) AtLeast(*price, "resourceAmount", price->ResourceAmount, 0);
        for (const auto* reward : _data.List<RewardResource>()) {
            AtLeast(*reward, "resourceAmount", reward->ResourceAmount, 0);
        }
        for (const auto* chance : _data.List<Stage::GuestSpawnChance>()) AtLeast(*chance, "weight", chance->Weight, 0);
    }

private:
    void Report(const ConfigRecord& record, const char* key, const std::string& what) {
        // The origin is used without a null check, so records passed in must come from this same
        // data set, as those in Run do.
        _problems.push_back(_data.OriginOf(record)->Problem(key, what));
    }

    const ConfigDataSet& _data;
    std::vector<std::string>& _problems;
};

}  // namespace

// Appends to the list and leaves earlier entries in place; BalanceLoader calls this only if
// reading and parsing found nothing wrong.
void BalanceRanges::Check(const ConfigDataSet& data, std::vector<std::string>& problems) {
    RangeChecker(data, problems).Run();
}

}  // namespace Game
