#pragma once

#include <optional>

#include "balance/ConfigRegistry.h"
#include "core/models/StatType.h"
#include "economy/purchases/ResourcePriceModel.h"

namespace Game {

// One upgrade track per stat: buying a level pays its price and raises the stat.
class IUpgradesSystem {
public:
    virtual ~IUpgradesSystem() = default;

    // Buys the next level when the track is below its cap and affordable.
    virtual void Upgrade(Models::StatType statType) = 0;
    virtual float GetUpgradeValue(Models::StatType type) const = 0;
    // The value after one more level.
    virtual float GetNextUpgradeValue(Models::StatType type) const = 0;
    virtual std::optional<ResourcePriceModel> GetNextUpgradePriceModel(Models::StatType type) const = 0;
    // The config's views, in config order.
    virtual const RecordList<Models::Upgrades::UpgradeView>& GetUpgradeViews() const = 0;
    // Whether the player holds the price; the level cap is not part of it.
    virtual bool CanUpgrade(Models::StatType statType) const = 0;
};

}  // namespace Game
