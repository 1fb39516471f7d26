/*
 * Pays a reward by adding its amount to the resources system, which is resolved once and held by
 * reference, so it must outlive the processor.
 */
#include "economy/rewards/ResourceRewardProcessor.h"

#include "core/services/SL.h"
#include "economy/resources/IResourcesSystem.h"

namespace Game {

ResourceRewardProcessor::ResourceRewardProcessor() : _resourcesSystem(Services::SL::Resolve<IResourcesSystem>()) {}

void ResourceRewardProcessor::GiveReward(const ResourceRewardModel& reward) {
    _resourcesSystem.AddResource(reward.ResourceType, reward.ResourceAmount);
}

}  // namespace Game
