#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "economy/purchases/IPriceProcessor.h"
#include "economy/purchases/IPurchasingSystem.h"
#include "economy/purchases/PurchasingSystemProfile.h"
#include "profile/controller/ProfileManager.h"

namespace Game {

class IRewardSystem;

// Dispatches a price to the processor registered for its exact class and
// hands the rewards of a paid purchase to the reward system.
class PurchaseSystem final : public IPurchasingSystem,
                             public Velto::Profile::ProfileManager<Data::PurchasingSystemProfile> {
public:
    static constexpr const char* SectionName = "Purchase";

    // Registers the resource price processor.
    PurchaseSystem();

    void Buy(const IPriceModel& priceModel, const std::vector<const IRewardModel*>& rewards,
             const PurchaseCallback& successCallback, const PurchaseCallback& failureCallback) override;
    void Buy(const IPriceModel& priceModel, const IRewardModel& reward, const PurchaseCallback& successCallback,
             const PurchaseCallback& failureCallback) override;

    // Replaces any processor registered for the same model class.
    void RegisterProcessor(std::unique_ptr<IPriceProcessor> processor);

protected:
    std::shared_ptr<Data::PurchasingSystemProfile> CreateDefaultProfile() override;
    void OnProfileSet() override {}

private:
    // False (with the error logged) when no processor took the price.
    bool TryPay(const IPriceModel& priceModel, const PurchaseCallback& successCallback,
                const PurchaseCallback& failureCallback);

    IRewardSystem& _rewardSystem;
    std::unordered_map<std::type_index, std::unique_ptr<IPriceProcessor>> _processors;
};

}  // namespace Game
