/*
 * Pays resource prices by subtracting them from the player's amounts.
 */
#include "economy/purchases/ResourcePriceProcessor.h"

#include "core/services/SL.h"
#include "economy/resources/IResourcesSystem.h"

namespace Game {

ResourcePriceProcessor::ResourcePriceProcessor() : _resourcesSystem(Services::SL::Resolve<IResourcesSystem>()) {}

bool ResourcePriceProcessor::TryBuy(const ResourcePriceModel& priceModel, const PurchaseCallback& successCallback,
                                    const PurchaseCallback& failureCallback) {
    // The amount is already reduced when the success callback runs, so the callback can read the
    // new balance.
    if (_resourcesSystem.TrySubtractResource(priceModel.ResourceType, priceModel.ResourceAmount)) {
        // Calling an empty std::function throws, so both callbacks are tested first.
        if (successCallback) successCallback();
        return true;
    }
    if (failureCallback) failureCallback();
    return false;
}

}  // namespace Game
