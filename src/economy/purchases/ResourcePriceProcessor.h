#pragma once

#include "economy/purchases/PriceProcessorBase.h"
#include "economy/purchases/ResourcePriceModel.h"

namespace Game {

class IResourcesSystem;

// Takes a price from the resources system; fails without change when the
// amount would go below 0.
class ResourcePriceProcessor final : public PriceProcessorBase<ResourcePriceModel> {
public:
    ResourcePriceProcessor();

protected:
    bool TryBuy(const ResourcePriceModel& priceModel, const PurchaseCallback& successCallback,
                const PurchaseCallback& failureCallback) override;

private:
    IResourcesSystem& _resourcesSystem;
};

}  // namespace Game
