/*
 * Gives price records one common type to be looked up by.
 */
#pragma once

#include <string_view>

#include "balance/models/ConfigRecord.h"

namespace Models {

// Base of prices.
class PriceBase : public ConfigRecord {
public:
    static constexpr std::string_view KindName = "PriceBase";

protected:
    // Protected, so only derived prices can be constructed.
    PriceBase() = default;
};

}  // namespace Models
