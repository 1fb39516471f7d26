#pragma once

#include <vector>

#include "economy/purchases/IPriceModel.h"
#include "economy/purchases/PurchaseCallback.h"
#include "economy/rewards/IRewardModel.h"

namespace Game {

// Pays a price and, only when that succeeded, gives the rewards. The success
// callback runs after the price is taken and before the rewards are given.
class IPurchasingSystem {
public:
    virtual ~IPurchasingSystem() = default;

    virtual void Buy(const IPriceModel& priceModel, const std::vector<const IRewardModel*>& rewards,
                     const PurchaseCallback& successCallback, const PurchaseCallback& failureCallback) = 0;
    virtual void Buy(const IPriceModel& priceModel, const IRewardModel& reward,
                     const PurchaseCallback& successCallback, const PurchaseCallback& failureCallback) = 0;
};

}  // namespace Game
