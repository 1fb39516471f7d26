/*
 * Connects the untyped price interface to processors written for one price class. ModelType gives
 * the key to register under, and the public TryBuy casts the price and passes it to the typed
 * TryBuy of the derived class.
 */
#pragma once

#include <stdexcept>
#include <typeindex>

#include <fmt/format.h>

#include "economy/purchases/IPriceProcessor.h"
#include "tools/log/TypeName.h"

namespace Game {

template <class TPrice>
class PriceProcessorBase : public IPriceProcessor {
public:
    std::type_index ModelType() const final { return typeid(TPrice); }

    bool TryBuy(const IPriceModel& priceModel, const PurchaseCallback& successCallback,
                const PurchaseCallback& failureCallback) final {
        // The cast gives null for a price of an unrelated class, which is a caller's mistake and
        // not a failed purchase, so it throws and runs neither callback.
        const auto* price = dynamic_cast<const TPrice*>(&priceModel);
        if (price == nullptr) {
            throw std::invalid_argument(fmt::format("Price model {0} handed to the processor of {1}",
                                                    Velto::Tools::Log::TypeName::Short(typeid(priceModel)),
                                                    Velto::Tools::Log::TypeName::Short(typeid(TPrice))));
        }
        return TryBuy(*price, successCallback, failureCallback);
    }

protected:
    virtual bool TryBuy(const TPrice& priceModel, const PurchaseCallback& successCallback,
                        const PurchaseCallback& failureCallback) = 0;
};

}  // namespace Game
