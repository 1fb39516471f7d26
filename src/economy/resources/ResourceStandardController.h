#pragma once

#include "balance/models/ResourceModelBase.h"
#include "economy/resources/ResourceController.h"
#include "economy/resources/ResourceProfile.h"
#include "economy/resources/ResourceStandardSetup.h"

namespace Game {

// A resource that changes only when told. Any resource model will do.
class ResourceStandardController final
    : public ResourceController<Data::ResourceProfile, Models::ResourceModelBase, ResourceStandardSetup> {
public:
    using ResourceController::ResourceController;

    Velto::Profile::UniversalProfileContainer GetProfileContainer() override;
    std::shared_ptr<const ResourceStandardSetup> GetConcreteSetup() override;
};

}  // namespace Game
