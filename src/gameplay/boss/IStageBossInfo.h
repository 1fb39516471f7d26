#pragma once

#include "core/models/BossType.h"

namespace Game::Systems::Stage::Boss {

// What the HUD and the boss views may read of the boss.
class IStageBossInfo {
public:
    virtual ~IStageBossInfo() = default;
    virtual Models::BossType BossType() const = 0;
    // May go below 0 on the finishing dish.
    virtual float Health() const = 0;
    virtual int MaxHealth() const = 0;
    // Seconds left.
    virtual float Time() const = 0;
    virtual float MaxTime() const = 0;
};

}  // namespace Game::Systems::Stage::Boss
