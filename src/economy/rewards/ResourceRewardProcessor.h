/*
 * Ties ResourceRewardModel to the resources system; the base class checks the model's class and
 * then calls the typed GiveReward declared here.
 */
#pragma once

#include "economy/rewards/ResourceRewardModel.h"
#include "economy/rewards/RewardProcessorBase.h"

namespace Game {

class IResourcesSystem;

class ResourceRewardProcessor final : public RewardProcessorBase<ResourceRewardModel> {
public:
    ResourceRewardProcessor();

protected:
    void GiveReward(const ResourceRewardModel& reward) override;

private:
    IResourcesSystem& _resourcesSystem;
};

}  // namespace Game
