/*
 * Finds the guest record behind this weight through the registry, afresh on every call.
 */
#include "balance/models/stage/GuestSpawnChance.h"

#include "balance/ConfigRegistry.h"
#include "balance/models/stage/GuestData.h"

namespace Models::Stage {

const GuestData* GuestSpawnChance::Guest() const { return Game::ConfigRegistry::GetModelByConfigId<GuestData>(ConfigIdGuest); }

}  // namespace Models::Stage
