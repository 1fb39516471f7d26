/*
 * Finds the resource's model by id on every call, returned as the base type that model kinds
 * share.
 */
#include "balance/models/resources/ResourceData.h"

#include "balance/ConfigRegistry.h"
#include "balance/models/ResourceModelBase.h"

namespace Models::Resources {

const Models::ResourceModelBase* ResourceData::ResourceModel() const {
    return Game::ConfigRegistry::GetModelByConfigId<Models::ResourceModelBase>(ConfigIdResourceModel);
}

}  // namespace Models::Resources
