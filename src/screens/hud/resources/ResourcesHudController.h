#pragma once

#include "screens/hud/HudController.h"
#include "screens/hud/resources/ResourcesHudView.h"

namespace Game {
class IResourcesSystem;
}

namespace Game::Ui::Hud {

// Gives every resource counter its model; the counters refresh themselves.
class ResourcesHudController final : public HudController<ResourcesHudView> {
public:
    // Resolves the resources system.
    ResourcesHudController();

protected:
    void OnViewSet() override;

private:
    IResourcesSystem& _resourcesSystem;
};

}  // namespace Game::Ui::Hud
