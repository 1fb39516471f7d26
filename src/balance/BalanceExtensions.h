/*
 * Tests whether a value lies in a RangeInt; a range whose FromIncluded exceeds ToIncluded contains
 * no value.
 */
#pragma once

#include <cstdint>

#include "balance/models/RangeInt.h"

namespace Game {

class BalanceExtensions {
public:
    // Both bounds inclusive.
    static bool IsInRange(const Models::RangeInt& range, std::int32_t value) {
        return range.FromIncluded <= value && value <= range.ToIncluded;
    }
};

}  // namespace Game
