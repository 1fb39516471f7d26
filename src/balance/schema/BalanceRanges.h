#pragma once

#include <string>
#include <vector>

#include "balance/schema/ConfigDataSet.h"

namespace Game {

// Values the rules can't work with, one problem line each: negative speeds
// and durations, growth factors that are not above 0 (a curve that flips
// sign or is undefined), empty ranges, tables that hold no dish.
class BalanceRanges {
public:
    static void Check(const ConfigDataSet& data, std::vector<std::string>& problems);
};

}  // namespace Game
