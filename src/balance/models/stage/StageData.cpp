/*
 * Turns the ids stored in a stage into records: the two single references are looked up on every
 * call, the guest list is cached.
 */
#include "balance/models/stage/StageData.h"

#include "balance/models/ConfigReferences.h"
#include "balance/models/StageBoss.h"
#include "balance/models/StageLevel.h"
#include "balance/models/stage/GuestSpawnChance.h"

namespace Models::Stage {

const Models::StageBoss* StageData::Boss() const {
    return Game::ConfigRegistry::GetModelByConfigId<Models::StageBoss>(ConfigIdBoss);
}

const Models::StageLevel* StageData::StageLevel() const {
    return Game::ConfigRegistry::GetModelByConfigId<Models::StageLevel>(ConfigIdStageLevel);
}

// The reference points into this record, so it must not be used after the record is gone.
const std::vector<const GuestSpawnChance*>& StageData::GuestsSpawnChances() const {
    return ResolveReferenceList(ConfigIdGuestsSpawnChances, _guestsSpawnChances);
}

}  // namespace Models::Stage
