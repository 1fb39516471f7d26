/*
 * Keeps the chef's health in step with the stats and applies damage, healing and regeneration to
 * it. Update rereads the maximum, rescales the health and only then regenerates, so regeneration
 * is limited by the new maximum.
 */
#include "gameplay/chefhealth/ChefHealthSystem.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

#include "core/models/StatType.h"
#include "core/services/SL.h"
#include "economy/stats/IStatsSystem.h"
#include "engine/time/Time.h"
#include "tools/log/Log.h"

namespace Game::Systems::Chef::Health {

using Velto::Tools::Log::Log;

namespace {

// NaN and infinities never enter the model.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

}  // namespace

ChefHealthSystem::ChefHealthSystem() : _statsSystem(Services::SL::Resolve<IStatsSystem>()) {
    _model.MaxHealth = ReadMaxHealth();
    _model.Health = _model.MaxHealth;
}

float ChefHealthSystem::ReadMaxHealth() const {
    const float value = _statsSystem.GetStatValue(Models::StatType::Health);
    // A negative or non-finite stat becomes 0. ClampHealth relies on this, as std::clamp requires
    // an upper bound not below the lower one.
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

void ChefHealthSystem::DoDamage(float damage) {
    // Only the sign is flipped, so a negative damage would heal.
    ChangeHealth(-Finite(damage));
    // Formatted on the stack: hits come every few seconds during play.
    fmt::memory_buffer line;
    // Shows the damage as it was passed in, next to the health after clamping: 30 damage at 20 of
    // 100 logs 30 and 0/100.
    fmt::format_to(std::back_inserter(line), "Chef damage: {0}; Current : {1}/{2}", damage, _model.Health,
                   _model.MaxHealth);
    Log::Info("ChefHealthSystem", std::string_view(line.data(), line.size()));
}

void ChefHealthSystem::DoHeal(float heal) { ChangeHealth(Finite(heal)); }

void ChefHealthSystem::DoFullHeal() { _model.Health = _model.MaxHealth; }

void ChefHealthSystem::Update() {
    // Health keeps its share of the maximum: 50 of 100 becomes 60 when the maximum rises to 120.
    const float oldMax = _model.MaxHealth;
    const float newMax = ReadMaxHealth();
    // With no old maximum there is no fraction to keep: the chef starts full.
    _model.Health = oldMax > 0.0f ? _model.Health / oldMax * newMax : newMax;
    // Set before the clamp, which uses it as the upper bound.
    _model.MaxHealth = newMax;
    ClampHealth();
    const float regen = _statsSystem.GetStatValue(Models::StatType::HealthRegen);
    // The stat is an amount per second: 2 over a frame of 0.5 s adds 1.
    ChangeHealth(Finite(regen * Engine::Time::DeltaTime()));
}

void ChefHealthSystem::ChangeHealth(float value) {
    _model.Health += value;
    ClampHealth();
}

void ChefHealthSystem::ClampHealth() {
    // Finite comes first because std::clamp lets NaN through; here it turns into 0.
    _model.Health = std::clamp(Finite(_model.Health), 0.0f, _model.MaxHealth);
}

}  // namespace Game::Systems::Chef::Health
