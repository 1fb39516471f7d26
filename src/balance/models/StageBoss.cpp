/*
 * Finds the boss record through the registry on every call; nothing is cached.
 */
#include "balance/models/StageBoss.h"

#include "balance/ConfigRegistry.h"
#include "balance/models/stage/BossData.h"

namespace Models {

const Stage::BossData* StageBoss::Boss() const {
    return Game::ConfigRegistry::GetModelByConfigId<Stage::BossData>(ConfigIdBoss);
}

}  // namespace Models
