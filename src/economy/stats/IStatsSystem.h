#pragma once

#include "core/models/StatType.h"

namespace Game {

// The chef's current stat values.
class IStatsSystem {
public:
    virtual ~IStatsSystem() = default;

    virtual void AddStatValue(Models::StatType type, float value) = 0;
    // Never below 0.
    virtual void SubtractStatValue(Models::StatType type, float value) = 0;
    // A stat never set reads 0 and is kept from then on.
    virtual float GetStatValue(Models::StatType type) = 0;
};

}  // namespace Game
