/*
 * Fills one progress value each frame and turns it into a dish when a caller claims it. Update
 * only advances progress; stats and factors for damage are read in TryClaimDish, so a dish carries
 * the values of the moment it is claimed. A finished dish blocks further cooking until that claim
 * or a reset.
 */
#include "gameplay/cooking/CookingSystem.h"

#include <stdexcept>

#include "balance/BalanceModel.h"
#include "balance/models/dish/DishData.h"
#include "core/services/SL.h"
#include "economy/factors/IFactorSystem.h"
#include "economy/stats/IStatsSystem.h"
#include "engine/platform/Random.h"
#include "engine/time/Time.h"

namespace Game::Cooking {

namespace {

const Models::Dish::DishData& FirstDish(const BalanceModel& balance) {
    if (balance.DishList.empty() || balance.DishList.front() == nullptr) {
        throw std::runtime_error("The balance has no DishData: the kitchen has nothing to cook");
    }
    return *balance.DishList.front();
}

}  // namespace

// FirstDish reads _balance, so _balance must stay declared before _dishData.
CookingSystem::CookingSystem()
    : _balance(Services::SL::Resolve<BalanceModel>()),
      _statsSystem(Services::SL::Resolve<IStatsSystem>()),
      _factorSystem(Services::SL::Resolve<IFactorSystem>()),
      _dishData(&FirstDish(_balance)) {}

float CookingSystem::Stat(Models::StatType type) const { return _statsSystem.GetStatValue(type); }

void CookingSystem::Update() { ProcessDishCooking(); }

void CookingSystem::ProcessDishCooking() {
    // Exactly 1 is still cooking. With Speed 2, factor 1.5 and frames of 0.1 s, progress goes 0.3,
    // 0.6, 0.9, 1.2 and then stops.
    if (_cookingModel.Progress > 1.0f) return;
    const float attackSpeed = Stat(Models::StatType::Speed) * _factorSystem.GetFactorValue(FactorType::AttackSpeed);
    _cookingModel.Progress += attackSpeed * Engine::Time::DeltaTime();
}

bool CookingSystem::TryClaimDish(std::unique_ptr<Dish::DishModel>& dish) {
    if (!(_cookingModel.Progress > 1.0f)) return false;
    dish = std::make_unique<Dish::DishModel>(*_dishData);
    dish->Damage = Stat(Models::StatType::Attack) * _factorSystem.GetFactorValue(FactorType::AttackDamage);
    const float chance = Stat(Models::StatType::CriticalAttackChance) *
                         _factorSystem.GetFactorValue(FactorType::CriticalAttackChance);
    // The chance is in percent: 20 with factor 1.5 crits on rolls up to 30.
    if (Engine::Random::Range(0.0f, 100.0f) <= chance) {
        dish->Damage *= Stat(Models::StatType::CriticalAttack) *
                        _factorSystem.GetFactorValue(FactorType::CriticalAttackDamage);
        dish->IsCritical = true;
    }
    // Progress beyond 1 is dropped, not carried into the next dish.
    _cookingModel.Progress = 0.0f;
    ++_cookedDishesCount;
    return true;
}

}  // namespace Game::Cooking
