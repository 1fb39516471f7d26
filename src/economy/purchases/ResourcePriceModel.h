#pragma once

#include <cstdint>

#include "core/models/ResourceType.h"
#include "economy/purchases/IPriceModel.h"

namespace Game {

// A price paid in one resource. Equal when kind and amount are.
class ResourcePriceModel final : public IPriceModel {
public:
    ResourcePriceModel() = default;
    ResourcePriceModel(Models::ResourceType resourceType, std::int32_t resourceAmount)
        : ResourceType(resourceType), ResourceAmount(resourceAmount) {}

    bool operator==(const ResourcePriceModel& other) const {
        return ResourceType == other.ResourceType && ResourceAmount == other.ResourceAmount;
    }

    Models::ResourceType ResourceType = Models::ResourceType::Unknown;
    std::int32_t ResourceAmount = 0;
};

}  // namespace Game
