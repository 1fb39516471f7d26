#pragma once

#include <memory>

#include "core/models/StatType.h"
#include "gameplay/cooking/CookingModel.h"
#include "gameplay/cooking/ICookingSystem.h"

namespace Models::Dish {
class DishData;
}

namespace Game {
class BalanceModel;
class IFactorSystem;
class IStatsSystem;
}  // namespace Game

namespace Game::Cooking {

// The kitchen: one dish at a time at the chef's speed, each dealing the
// chef's attack, multiplied on a critical hit. Runs in every stage state.
class CookingSystem final : public ICookingSystem {
public:
    // Throws when the balance has no dish.
    CookingSystem();

    bool TryClaimDish(std::unique_ptr<Dish::DishModel>& dish) override;
    void Update();

    void StartNextDish() { ResetProgress(); }
    void ResetProgress() { _cookingModel.Progress = 0.0f; }

    const Data::CookingModel& Model() const { return _cookingModel; }
    // Dishes handed over since launch.
    int CookedDishesCount() const { return _cookedDishesCount; }

private:
    void ProcessDishCooking();
    float Stat(Models::StatType type) const;

    BalanceModel& _balance;
    IStatsSystem& _statsSystem;
    IFactorSystem& _factorSystem;
    Data::CookingModel _cookingModel;
    const Models::Dish::DishData* _dishData;
    int _cookedDishesCount = 0;
};

}  // namespace Game::Cooking
