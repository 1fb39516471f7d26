#pragma once

#include <string>
#include <vector>

#include "balance/schema/ConfigDataSet.h"

namespace Game {

// What the game systems need of the balance beyond well-formed records:
// the records they look up at set-up and the values they divide by or wait
// on. Checked before any system uses the data, so a gap is reported instead
// of failing deep inside a system.
class BalanceRequirements {
public:
    static void Check(const ConfigDataSet& data, std::vector<std::string>& problems);
};

}  // namespace Game
