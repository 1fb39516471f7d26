/*
 * Opens the upgrades window with a setup that wraps the upgrades system in callbacks. Each
 * callback takes a stat type and asks the system when called, so rows read current values instead
 * of a snapshot taken at opening.
 */
#include "screens/upgrades/UpgradesWindowOpenObserver.h"

#include "core/assets/IAssetsProvider.h"
#include "core/math/GameMath.h"
#include "core/services/SL.h"
#include "economy/upgrades/IUpgradesSystem.h"
#include "screens/upgrades/UpgradesWindow.h"
#include "ui/windows/WindowsManager.h"

namespace Game::Ui::Upgrades {

using Velto::Windows::WindowsManager;
using Velto::Windows::WindowState;

UpgradesWindowOpenObserver::UpgradesWindowOpenObserver()
    : WindowOpenObserverBase(Models::WindowType::Upgrade),
      _upgradesSystem(Services::SL::Resolve<IUpgradesSystem>()),
      _assetsProvider(Services::SL::Resolve<Assets::IAssetsProvider>()) {}

void UpgradesWindowOpenObserver::OpenWindow() {
    WindowsManager* manager = WindowsManager::Instance();
    if (manager->GetCurrentState<UpgradesWindow>() != WindowState::Closed) return;
    // The lambdas capture this reference, which is bound to the system itself, so they stay valid
    // after this method returns, for as long as the system lives.
    IUpgradesSystem& upgrades = _upgradesSystem;
    UpgradesWindowSetup setup;
    setup.UpgradeViews = upgrades.GetUpgradeViews();
    setup.UpgradeAction = [&upgrades](Models::StatType type) { upgrades.Upgrade(type); };
    setup.CanBuyUpgradeDelegate = [&upgrades](Models::StatType type) { return upgrades.CanUpgrade(type); };
    // Two decimals keep the row text short: 1.238 becomes 1.24. The upgrade itself still uses the
    // unrounded value.
    setup.GetCurrentUpgradeValueDelegate = [&upgrades](Models::StatType type) {
        return GameMath::RoundToDecimals(upgrades.GetUpgradeValue(type), 2);
    };
    setup.GetNextUpgradeValueDelegate = [&upgrades](Models::StatType type) {
        return GameMath::RoundToDecimals(upgrades.GetNextUpgradeValue(type), 2);
    };
    // An empty result is passed on as it is, and the row then shows no price.
    setup.GetResourcePriceModelDelegate = [&upgrades](Models::StatType type) {
        return upgrades.GetNextUpgradePriceModel(type);
    };
    manager->Open<UpgradesWindow>(setup);
}

}  // namespace Game::Ui::Upgrades
