/*
 * A price in a single resource: which one and how much. Until filled, it names Unknown and an
 * amount of 0.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "balance/models/PriceBase.h"
#include "core/models/ResourceType.h"

namespace Models {

class PriceResource final : public PriceBase {
public:
    static constexpr std::string_view KindName = "PriceResource";

    Models::ResourceType ResourceType = Models::ResourceType::Unknown;
    std::int32_t ResourceAmount = 0;
};

}  // namespace Models
