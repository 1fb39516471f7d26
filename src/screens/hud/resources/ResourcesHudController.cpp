/*
 * Hands each non-null counter in the view its own model once the view is set, reading the resource
 * type from the counter itself.
 */
#include "screens/hud/resources/ResourcesHudController.h"

#include <memory>

#include "core/services/SL.h"
#include "economy/resources/IResourcesSystem.h"
#include "screens/hud/resources/ResourceCounter.h"

namespace Game::Ui::Hud {

ResourcesHudController::ResourcesHudController() : _resourcesSystem(Services::SL::Resolve<IResourcesSystem>()) {}

void ResourcesHudController::OnViewSet() {
    for (ResourceCounter* counter : View()->resourceCounters) {
        if (counter == nullptr) continue;
        // Ownership of the model passes to the counter.
        counter->Initialize(_resourcesSystem,
                            std::make_unique<ResourceCounterModel>(_resourcesSystem, counter->ResourceType()));
    }
}

}  // namespace Game::Ui::Hud
