#include "screens/hud/HudSystem.h"

#include "screens/hud/bottom/BottomPanelController.h"
#include "screens/hud/resources/ResourcesHudController.h"

namespace Game::Ui::Hud {

HudSystem::HudSystem(HudViewList& viewList)
    : _factory(viewList),
      _resourceHudController(_factory.Create<ResourcesHudController>()),
      _bottomPanelController(_factory.Create<BottomPanelController>()) {}

HudSystem::~HudSystem() = default;

void HudSystem::DoUpdate() {
    // The resource counters refresh themselves in their own frame update.
    _bottomPanelController->Refresh();
}

}  // namespace Game::Ui::Hud
