/*
 * Routes each reward to a processor by the reward's runtime class. The constructor fills the map,
 * and GiveRewards sends its entries one by one through GiveReward.
 */
#include "economy/rewards/RewardSystem.h"

#include <stdexcept>

#include <fmt/format.h>

#include "economy/rewards/ResourceRewardProcessor.h"
#include "economy/rewards/StatRewardProcessor.h"
#include "tools/log/TypeName.h"

namespace Game {

RewardSystem::RewardSystem() {
    RegisterProcessor(std::make_unique<ResourceRewardProcessor>());
    RegisterProcessor(std::make_unique<StatRewardProcessor>());
}

void RewardSystem::RegisterProcessor(std::unique_ptr<IRewardProcessor> processor) {
    const std::type_index type = processor->RewardModelType();
    _processors.insert_or_assign(type, std::move(processor));
}

void RewardSystem::GiveReward(const IRewardModel& reward) {
    // For a polymorphic object typeid gives the actual class, so a class derived from a registered
    // model isn't found under its parent.
    const auto it = _processors.find(typeid(reward));
    if (it == _processors.end()) {
        throw std::out_of_range(fmt::format("There is no processor with model type \"{0}\"",
                                            Velto::Tools::Log::TypeName::Short(typeid(reward))));
    }
    it->second->GiveReward(reward);
}

void RewardSystem::GiveRewards(const std::vector<const IRewardModel*>& rewards) {
    // Rewards ahead of a null or unregistered entry stay given when the exception leaves the loop.
    for (const IRewardModel* reward : rewards) {
        if (reward == nullptr) throw std::invalid_argument("Null reward model");
        GiveReward(*reward);
    }
}

}  // namespace Game
