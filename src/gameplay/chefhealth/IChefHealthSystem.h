/*
 * Lets callers hurt or heal the chef through three commands and read the result through a
 * read-only interface, never touching the model.
 */
#pragma once

#include "gameplay/chefhealth/IChefHealthInfo.h"

namespace Game::Systems::Chef::Health {

class IChefHealthSystem {
public:
    virtual ~IChefHealthSystem() = default;
    virtual const IChefHealthInfo& HealthInfo() const = 0;
    virtual void DoDamage(float damage) = 0;
    virtual void DoHeal(float heal) = 0;
    virtual void DoFullHeal() = 0;
};

}  // namespace Game::Systems::Chef::Health
