/*
 * Supplies row icons from the windows atlas, using an assets provider that is looked up anew
 * whenever a setup is default-constructed.
 */
#include "screens/upgrades/UpgradesWindowSetup.h"

#include <string>

#include "core/assets/AssetProviderExtensions.h"
#include "core/services/SL.h"
#include "screens/ScreenConstants.h"

namespace Game::Ui::Upgrades {

// Held as a pointer because a reference member would make setups impossible to assign.
UpgradesWindowSetup::UpgradesWindowSetup() : _assetsProvider(&Services::SL::Resolve<Assets::IAssetsProvider>()) {}

std::shared_ptr<const Engine::Sprite> UpgradesWindowSetup::GetIconSprite(
    const Models::Upgrades::UpgradeView& upgradeView) const {
    std::shared_ptr<const Engine::Sprite> sprite;
    Assets::AssetProviderExtensions::GetSprite(*_assetsProvider, std::string(ScreenConstants::WindowsAtlasAssetAddress),
                                               upgradeView.IconAdress, sprite);
    return sprite;
}

}  // namespace Game::Ui::Upgrades
