#pragma once

#include "gameplay/chefhealth/ChefHealthModel.h"
#include "gameplay/chefhealth/IChefHealthSystem.h"

namespace Game {
class IStatsSystem;
}

namespace Game::Systems::Chef::Health {

// The chef's health: its maximum follows the Health stat, it regenerates by
// HealthRegen per second, waiting guests and the boss take it down. Not saved.
class ChefHealthSystem final : public IChefHealthSystem {
public:
    ChefHealthSystem();

    const IChefHealthInfo& HealthInfo() const override { return _model.Info(); }
    void DoDamage(float damage) override;
    void DoHeal(float heal) override;
    void DoFullHeal() override;

    // Follows the stat, then regenerates by one frame.
    void Update();

    void ChangeHealth(float value);
    void ClampHealth();

private:
    // The Health stat as a usable maximum: 0 when it is not a finite positive number.
    float ReadMaxHealth() const;

    IStatsSystem& _statsSystem;
    ChefHealthModel _model;
};

}  // namespace Game::Systems::Chef::Health
