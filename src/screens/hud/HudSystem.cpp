/*
 * Builds the HUD's controllers and runs their frame step. The factory is initialised first because
 * each Create call searches its map, and a missing view throws out of the constructor. DoUpdate
 * writes the chef and stage models before updating their views, so the views work from this
 * frame's values.
 */
#include "screens/hud/HudSystem.h"

#include "engine/time/Time.h"
#include "screens/hud/bottom/BottomPanelController.h"
#include "screens/hud/chef/ChefHudController.h"
#include "screens/hud/resources/ResourcesHudController.h"
#include "screens/hud/wave/WaveHudController.h"

namespace Game::Ui::Hud {

HudSystem::HudSystem(HudViewList& viewList)
    : _factory(viewList),
      _chefHudController(_factory.Create<ChefHudController>()),
      _stageHudController(_factory.Create<WaveHudController>()),
      _resourceHudController(_factory.Create<ResourcesHudController>()),
      _bottomPanelController(_factory.Create<BottomPanelController>()) {}

// Defined here because unique_ptr needs the complete controller classes to delete them.
HudSystem::~HudSystem() = default;

void HudSystem::DoUpdate() {
    _chefHudController->UpdateModel();
    _chefHudController->UpdateView(Engine::Time::DeltaTime());
    _stageHudController->UpdateModel();
    _stageHudController->UpdateView();
    // The resource counters and the stage's sub-views refresh themselves in
    // their own frame update.
    _bottomPanelController->Refresh();
}

}  // namespace Game::Ui::Hud
