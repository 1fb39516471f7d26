#pragma once

#include <memory>
#include <string>

#include "screens/upgrades/UpgradesWindowSetup.h"

namespace Game::Ui::Upgrades {

// What one row of the upgrades window shows and does.
struct UpgradeItemViewSetup {
    Models::StatType StatType = Models::StatType::Attack;
    // Already localized.
    std::string Name;
    std::shared_ptr<const Engine::Sprite> IconSprite;
    UpgradeActionDelegate UpgradeAction;
    CanBuyUpgrade CanBuyUpgradeDelegate;
    GetUpgradeValue GetCurrentUpgradeValueDelegate;
    GetUpgradeValue GetNextUpgradeValueDelegate;
    GetResourcePriceModel GetResourcePriceModelDelegate;
};

}  // namespace Game::Ui::Upgrades
