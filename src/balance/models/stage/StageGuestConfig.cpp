/*
 * Finds the two discontent records of ordinary guests, one for waiting for a seat and one for
 * waiting for a dish, by separate ids on every call.
 */
#include "balance/models/stage/StageGuestConfig.h"

#include "balance/ConfigRegistry.h"
#include "balance/models/GuestDiscontent.h"

namespace Models::Stage {

const Models::GuestDiscontent* StageGuestConfig::WaitingSeatDiscontent() const {
    return Game::ConfigRegistry::GetModelByConfigId<Models::GuestDiscontent>(ConfigIdWaitingSeatDiscontent);
}

const Models::GuestDiscontent* StageGuestConfig::WaitingDishDiscontent() const {
    return Game::ConfigRegistry::GetModelByConfigId<Models::GuestDiscontent>(ConfigIdWaitingDishDiscontent);
}

}  // namespace Models::Stage
