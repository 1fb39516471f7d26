/*
 * Looks each bound up in the registry on every call; a bound is null when its id does not name a
 * StageLevel.
 */
#include "balance/models/RangeStageLevel.h"

#include "balance/ConfigRegistry.h"
#include "balance/models/StageLevel.h"

namespace Models {

const StageLevel* RangeStageLevel::ToIncluded() const {
    return Game::ConfigRegistry::GetModelByConfigId<StageLevel>(ConfigIdToIncluded);
}

const StageLevel* RangeStageLevel::FromIncluded() const {
    return Game::ConfigRegistry::GetModelByConfigId<StageLevel>(ConfigIdFromIncluded);
}

}  // namespace Models
