/*
 * Pairs a stat with its stored value; VisitFields hands both fields to a visitor under their key
 * names.
 */
#pragma once

#include "core/models/StatType.h"

namespace Game::Data {

class StatProfile {
public:
    Models::StatType StatType = Models::StatType::Attack;
    float StatValue = 0.0f;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("StatType", self.StatType);
        visit("StatValue", self.StatValue);
    }
};

}  // namespace Game::Data
