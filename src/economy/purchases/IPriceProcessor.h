#pragma once

#include <typeindex>

#include "economy/purchases/IPriceModel.h"
#include "economy/purchases/PurchaseCallback.h"

namespace Game {

// Takes prices of one model class.
class IPriceProcessor {
public:
    virtual ~IPriceProcessor() = default;

    virtual std::type_index ModelType() const = 0;
    // True when the price was taken; runs success or failure accordingly.
    virtual bool TryBuy(const IPriceModel& priceModel, const PurchaseCallback& successCallback,
                        const PurchaseCallback& failureCallback) = 0;
};

}  // namespace Game
