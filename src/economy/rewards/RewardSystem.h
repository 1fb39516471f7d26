#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "economy/rewards/IRewardProcessor.h"
#include "economy/rewards/IRewardSystem.h"

namespace Game {

// Hands each reward to the processor registered for its exact class. A
// reward class without a processor is a programming error and throws.
class RewardSystem final : public IRewardSystem {
public:
    // Registers the resource and the stat reward processors.
    RewardSystem();

    void GiveReward(const IRewardModel& reward) override;
    void GiveRewards(const std::vector<const IRewardModel*>& rewards) override;

    // Replaces any processor registered for the same model class.
    void RegisterProcessor(std::unique_ptr<IRewardProcessor> processor);

private:
    std::unordered_map<std::type_index, std::unique_ptr<IRewardProcessor>> _processors;
};

}  // namespace Game
