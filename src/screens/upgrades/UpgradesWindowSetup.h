#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "balance/models/upgrades/UpgradeView.h"
#include "core/models/StatType.h"
#include "economy/purchases/ResourcePriceModel.h"
#include "ui/windows/WindowSetup.h"

namespace Engine {
struct Sprite;
}

namespace Game::Assets {
class IAssetsProvider;
}

namespace Game::Ui::Upgrades {

using UpgradeActionDelegate = std::function<void(Models::StatType)>;
using CanBuyUpgrade = std::function<bool(Models::StatType)>;
using GetUpgradeValue = std::function<float(Models::StatType)>;
using GetResourcePriceModel = std::function<std::optional<ResourcePriceModel>(Models::StatType)>;

// What the upgrades window shows and does; it knows the upgrades system only
// through these callbacks.
class UpgradesWindowSetup : public Velto::Windows::WindowSetup {
public:
    // Resolves the assets provider from the service locator.
    UpgradesWindowSetup();

    std::vector<const Models::Upgrades::UpgradeView*> UpgradeViews;
    UpgradeActionDelegate UpgradeAction;
    CanBuyUpgrade CanBuyUpgradeDelegate;
    GetUpgradeValue GetCurrentUpgradeValueDelegate;
    GetUpgradeValue GetNextUpgradeValueDelegate;
    GetResourcePriceModel GetResourcePriceModelDelegate;

    // The view's icon from the windows' sprite atlas; null when it is missing.
    std::shared_ptr<const Engine::Sprite> GetIconSprite(const Models::Upgrades::UpgradeView& upgradeView) const;

private:
    Assets::IAssetsProvider* _assetsProvider = nullptr;
};

}  // namespace Game::Ui::Upgrades
