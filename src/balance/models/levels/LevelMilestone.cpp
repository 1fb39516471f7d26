/*
 * Resolves the milestone's reward ids to record pointers, with _rewards as the cache for the list.
 */
#include "balance/models/levels/LevelMilestone.h"

#include "balance/models/ConfigReferences.h"
#include "balance/models/RewardBase.h"

namespace Models::Levels {

const std::vector<const Models::RewardBase*>& LevelMilestone::Rewards() const {
    return ResolveReferenceList(ConfigIdRewards, _rewards);
}

}  // namespace Models::Levels
