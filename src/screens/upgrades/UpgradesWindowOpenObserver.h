#pragma once

#include "screens/windows/WindowOpenObserverBase.h"

namespace Game {
class IUpgradesSystem;
}

namespace Game::Assets {
class IAssetsProvider;
}

namespace Game::Ui::Upgrades {

// Opens the upgrades window for WindowType Upgrade, unless it is already
// there or on its way.
class UpgradesWindowOpenObserver final : public WindowOpenObserverBase {
public:
    // Resolves the upgrades system and the assets provider.
    UpgradesWindowOpenObserver();

    void OpenWindow() override;

private:
    IUpgradesSystem& _upgradesSystem;
    Assets::IAssetsProvider& _assetsProvider;
};

}  // namespace Game::Ui::Upgrades
