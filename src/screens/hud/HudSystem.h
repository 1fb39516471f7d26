#pragma once

#include <memory>

#include "screens/hud/HudControllerFactory.h"

namespace Game::Ui::Hud {

class BottomPanelController;
class ChefHudController;
class ResourcesHudController;
class WaveHudController;

// Owns one controller per HUD view, made in the order chef, wave, resources,
// bottom panel, and drives them once per frame after the game systems.
class HudSystem {
public:
    explicit HudSystem(HudViewList& viewList);
    ~HudSystem();

    void DoUpdate();

private:
    HudControllerFactory _factory;
    std::unique_ptr<ChefHudController> _chefHudController;
    std::unique_ptr<WaveHudController> _stageHudController;
    std::unique_ptr<ResourcesHudController> _resourceHudController;
    std::unique_ptr<BottomPanelController> _bottomPanelController;
};

}  // namespace Game::Ui::Hud
