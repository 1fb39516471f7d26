/*
 * Finds the discontent record for a boss waiting for its dish, by id and afresh on every call.
 */
#include "balance/models/stage/StageBossConfig.h"

#include "balance/ConfigRegistry.h"
#include "balance/models/GuestDiscontent.h"

namespace Models::Stage {

const Models::GuestDiscontent* StageBossConfig::WaitingDishDiscontent() const {
    return Game::ConfigRegistry::GetModelByConfigId<Models::GuestDiscontent>(ConfigIdWaitingDishDiscontent);
}

}  // namespace Models::Stage
