#pragma once

#include <cstdint>

#include "core/models/StatType.h"

namespace Game::Data {

// One upgrade track: its value and level, and the price of the next level
// in the track's price resource.
class UpgradeProfile {
public:
    Models::StatType StatType = Models::StatType::Attack;
    float UpgradeValue = 0.0f;
    std::int32_t LevelValue = 0;
    std::int32_t PriceValue = 0;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("StatType", self.StatType);
        visit("UpgradeValue", self.UpgradeValue);
        visit("LevelValue", self.LevelValue);
        visit("PriceValue", self.PriceValue);
    }
};

}  // namespace Game::Data
