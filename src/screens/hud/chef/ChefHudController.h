#pragma once

#include <string>

#include "screens/hud/HudController.h"
#include "screens/hud/chef/ChefHudView.h"

namespace Game {
class BalanceModel;
}
namespace Game::Assets {
class IAssetsProvider;
}
namespace Game::Systems::Chef::Health {
class IChefHealthInfo;
}
namespace Models::Chef {
class ChefHealthStepsView;
}

namespace Game::Ui::Hud {

// Writes the chef's health, its colour step and face into the chef view.
class ChefHudController final : public HudController<ChefHudView> {
public:
    // Resolves the balance model, the assets provider and the chef health system.
    ChefHudController();

    void UpdateModel();
    void UpdateView(float deltaTime);

private:
    const BalanceModel& _balanceModel;
    Assets::IAssetsProvider& _assetsProvider;
    const Systems::Chef::Health::IChefHealthInfo& _healthInfo;
    // The atlas address once, and the face looked up only when the step changes.
    std::string _atlasAddress;
    const Models::Chef::ChefHealthStepsView* _lastStep = nullptr;
};

}  // namespace Game::Ui::Hud
