/*
 * Runs a purchase in two steps: TryPay finds the processor for the price's class and lets it take
 * the price, then the reward system gives the rewards if that returned true. The callbacks are
 * passed on to the processor, which runs them itself, so the success callback has finished before
 * the rewards are given.
 */
#include "economy/purchases/PurchaseSystem.h"

#include <fmt/format.h>

#include "core/services/SL.h"
#include "economy/purchases/ResourcePriceProcessor.h"
#include "economy/rewards/IRewardSystem.h"
#include "tools/log/Log.h"
#include "tools/log/TypeName.h"

namespace Game {

using Velto::Tools::Log::Log;

PurchaseSystem::PurchaseSystem()
    : ProfileManager(SectionName), _rewardSystem(Services::SL::Resolve<IRewardSystem>()) {
    RegisterProcessor(std::make_unique<ResourcePriceProcessor>());
}

void PurchaseSystem::RegisterProcessor(std::unique_ptr<IPriceProcessor> processor) {
    // The processor names its own key, so it can't be filed under a class it doesn't handle.
    const std::type_index type = processor->ModelType();
    _processors.insert_or_assign(type, std::move(processor));
}

std::shared_ptr<Data::PurchasingSystemProfile> PurchaseSystem::CreateDefaultProfile() {
    return std::make_shared<Data::PurchasingSystemProfile>();
}

void PurchaseSystem::Buy(const IPriceModel& priceModel, const std::vector<const IRewardModel*>& rewards,
                         const PurchaseCallback& successCallback, const PurchaseCallback& failureCallback) {
    if (TryPay(priceModel, successCallback, failureCallback)) _rewardSystem.GiveRewards(rewards);
}

void PurchaseSystem::Buy(const IPriceModel& priceModel, const IRewardModel& reward,
                         const PurchaseCallback& successCallback, const PurchaseCallback& failureCallback) {
    if (TryPay(priceModel, successCallback, failureCallback)) _rewardSystem.GiveReward(reward);
}

bool PurchaseSystem::TryPay(const IPriceModel& priceModel, const PurchaseCallback& successCallback,
                            const PurchaseCallback& failureCallback) {
    // The reference is polymorphic, so typeid gives the class of the actual object. A class
    // derived from a registered price class has another key and needs its own processor.
    const auto it = _processors.find(typeid(priceModel));
    if (it == _processors.end()) {
        Log::Error(this, fmt::format("There is no processor with model type \"{0}\"",
                                     Velto::Tools::Log::TypeName::Short(typeid(priceModel))));
        // Neither callback runs on this path, because no processor was there to call them.
        return false;
    }
    return it->second->TryBuy(priceModel, successCallback, failureCallback);
}

}  // namespace Game
