/*
 * Bridges the untyped reward interface and a processor of one model class, reporting that class as
 * the key and casting each reward to it.
 */
#pragma once

#include <stdexcept>
#include <typeindex>

#include <fmt/format.h>

#include "economy/rewards/IRewardProcessor.h"
#include "tools/log/TypeName.h"

namespace Game {

template <class TRewardModel>
class RewardProcessorBase : public IRewardProcessor {
public:
    std::type_index RewardModelType() const final { return typeid(TRewardModel); }

    void GiveReward(const IRewardModel& reward) final {
        // Classes derived from TRewardModel pass this cast too; an unrelated class ends in the
        // exception.
        const auto* typed = dynamic_cast<const TRewardModel*>(&reward);
        if (typed == nullptr) {
            throw std::invalid_argument(fmt::format("Reward model {0} handed to the processor of {1}",
                                                    Velto::Tools::Log::TypeName::Short(typeid(reward)),
                                                    Velto::Tools::Log::TypeName::Short(typeid(TRewardModel))));
        }
        // The argument's static type is TRewardModel, so this picks the typed overload and doesn't
        // call itself again.
        GiveReward(*typed);
    }

protected:
    virtual void GiveReward(const TRewardModel& reward) = 0;
};

}  // namespace Game
