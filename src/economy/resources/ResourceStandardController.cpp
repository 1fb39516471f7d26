/*
 * Supplies the default record and the setup of a resource that has no countdown, so the setup
 * holds just the view and the current amount.
 */
#include "economy/resources/ResourceStandardController.h"

namespace Game {

Velto::Profile::UniversalProfileContainer ResourceStandardController::GetProfileContainer() {
    return Velto::Profile::UniversalProfileContainer::Create(CreateDefaultRecord());
}

std::shared_ptr<const ResourceStandardSetup> ResourceStandardController::GetConcreteSetup() {
    return std::make_shared<const ResourceStandardSetup>(View(), GetResourceAmount());
}

}  // namespace Game
