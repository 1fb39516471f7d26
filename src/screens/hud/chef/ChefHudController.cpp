/*
 * Copies the chef's health state into the view's model and passes the frame time on to the view.
 * UpdateModel turns health into a fraction, looks up the balance step for it and takes the colours
 * and face from that step.
 */
#include "screens/hud/chef/ChefHudController.h"

#include "balance/BalanceModel.h"
#include "balance/models/chef/ChefHealthStepsView.h"
#include "core/assets/AssetProviderExtensions.h"
#include "core/services/SL.h"
#include "gameplay/chefhealth/IChefHealthInfo.h"
#include "gameplay/chefhealth/IChefHealthSystem.h"
#include "screens/ScreenConstants.h"

namespace Game::Ui::Hud {

using Systems::Chef::Health::IChefHealthSystem;

ChefHudController::ChefHudController()
    : _balanceModel(Services::SL::Resolve<BalanceModel>()),
      _assetsProvider(Services::SL::Resolve<Assets::IAssetsProvider>()),
      _healthInfo(Services::SL::Resolve<IChefHealthSystem>().HealthInfo()),
      _atlasAddress(ScreenConstants::HudAtlasAssetAddress) {}

void ChefHudController::UpdateModel() {
    ChefHudViewModel& model = View()->Model();
    // Written before the step lookup, so the slider's target follows the health even when no step
    // is found.
    model.HealthProgress = _healthInfo.Health() / _healthInfo.MaxHealth();
    const Models::Chef::ChefHealthStepsView* step = _balanceModel.GetChefHealthStepView(model.HealthProgress);
    // No step at or above the fraction: the widgets stay as they are.
    if (step == nullptr) return;
    model.HealthBarColor = step->BarColor();
    model.HealthBarShadowColor = step->ShadowColor();
    // Steps are compared by address. _lastStep is set after the lookup, so one that throws is
    // tried again on the next update.
    if (step != _lastStep) {
        Assets::AssetProviderExtensions::GetSprite(_assetsProvider, _atlasAddress, step->SmileSpriteAssetId,
                                                   model.SmileSprite);
        _lastStep = step;
    }
}

void ChefHudController::UpdateView(float deltaTime) { View()->UpdateView(deltaTime); }

}  // namespace Game::Ui::Hud
