#pragma once

#include "core/models/ResourceType.h"
#include "ui/bindings/AutoObs.h"

namespace Game {
class IResourcesSystem;
}

namespace Game::Ui::Hud {

// Pulls the amount of one resource for its counter.
class ResourceCounterModel {
public:
    ResourceCounterModel(IResourcesSystem& resourcesSystem, Models::ResourceType resourceType);

    AutoObs<int> ResourceValue;

private:
    IResourcesSystem& _resourcesSystem;
    Models::ResourceType _resourceType;
};

}  // namespace Game::Ui::Hud
