/*
 * Feeds a counter through a getter that captures this, so a model must stay at one address while
 * its ResourceValue is in use.
 */
#include "screens/hud/resources/ResourceCounterModel.h"

#include "economy/resources/IResourcesSystem.h"

namespace Game::Ui::Hud {

ResourceCounterModel::ResourceCounterModel(IResourcesSystem& resourcesSystem, Models::ResourceType resourceType)
    : ResourceValue([this] { return _resourcesSystem.GetResourceAmount(_resourceType); }, 0),
      _resourcesSystem(resourcesSystem),
      _resourceType(resourceType) {}

}  // namespace Game::Ui::Hud
