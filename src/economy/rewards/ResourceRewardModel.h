/*
 * Describes a resource reward as plain data, built from two values or from a balance entry, for a
 * processor to pay out later.
 */
#pragma once

#include <cstdint>

#include "balance/models/RewardResource.h"
#include "core/models/ResourceType.h"
#include "economy/rewards/IRewardModel.h"

namespace Game {

// An amount of one resource. Equal when amount and kind are.
class ResourceRewardModel final : public IRewardModel {
public:
    ResourceRewardModel() = default;
    ResourceRewardModel(std::int32_t resourceAmount, Models::ResourceType resourceType)
        : ResourceAmount(resourceAmount), ResourceType(resourceType) {}
    // The fields are copied, so the balance entry needn't outlive the reward. Being explicit, it
    // keeps an entry from turning into a reward unnoticed.
    explicit ResourceRewardModel(const Models::RewardResource& reward)
        : ResourceAmount(reward.ResourceAmount), ResourceType(reward.ResourceType) {}

    bool operator==(const ResourceRewardModel& other) const {
        return ResourceAmount == other.ResourceAmount && ResourceType == other.ResourceType;
    }

    std::int32_t ResourceAmount = 0;
    Models::ResourceType ResourceType = Models::ResourceType::Unknown;
};

}  // namespace Game
