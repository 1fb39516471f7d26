#pragma once

#include <memory>

#include "gameplay/boss/StageBossTableModel.h"

namespace Game::Cooking {
class ICookingSystem;
}

namespace Game::Systems::Stage::Boss {

class StageBossViewController;

// The boss's small table: finished dishes wait there for the boss.
class StageBossTableController {
public:
    explicit StageBossTableController(StageBossViewController& viewController);

    // The newest dish on the table.
    bool TryClaimDish(std::unique_ptr<Game::Dish::DishModel>& dish);
    void Update() { TryAddDishToTable(); }
    void TryAddDishToTable();
    // Drops the table's dishes; their views go with the view controller's.
    void DestroyAllDishes() { _model.FreeDishes.clear(); }

    const StageBossTableModel& Model() const { return _model; }

private:
    Cooking::ICookingSystem& _cookingSystem;
    StageBossViewController& _viewController;
    StageBossTableModel _model;
};

}  // namespace Game::Systems::Stage::Boss
