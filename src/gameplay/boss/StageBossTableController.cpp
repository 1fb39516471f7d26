/*
 * Moves finished dishes from the cooking system onto the boss's table, at most one per call, and
 * hands them out again newest first. The model owns a dish from the moment it is claimed from the
 * kitchen until it is claimed again or cleared, while the view controller only gets a reference
 * and a slot number.
 */
#include "gameplay/boss/StageBossTableController.h"

#include "core/services/SL.h"
#include "gameplay/boss/views/StageBossViewController.h"
#include "gameplay/cooking/ICookingSystem.h"

namespace Game::Systems::Stage::Boss {

StageBossTableController::StageBossTableController(StageBossViewController& viewController)
    : _cookingSystem(Services::SL::Resolve<Cooking::ICookingSystem>()), _viewController(viewController) {
    _model.FreeDishes.reserve(static_cast<std::size_t>(_model.MaxDishesPerTable));
}

bool StageBossTableController::TryClaimDish(std::unique_ptr<Game::Dish::DishModel>& dish) {
    if (_model.FreeDishes.empty()) return false;
    // Taking from the back keeps the remaining dishes at slots 0 to n-1, so the slot computed for
    // the next dish is the one just freed.
    dish = std::move(_model.FreeDishes.back());
    _model.FreeDishes.pop_back();
    return true;
}

void StageBossTableController::TryAddDishToTable() {
    if (static_cast<int>(_model.FreeDishes.size()) >= _model.MaxDishesPerTable) return;
    std::unique_ptr<Game::Dish::DishModel> dish;
    if (!_cookingSystem.TryClaimDish(dish)) return;
    // Read before the push: the first dish gets slot 0, and with a limit of 4 the last one gets
    // slot 3.
    const int indexInTable = static_cast<int>(_model.FreeDishes.size());
    _model.FreeDishes.push_back(std::move(dish));
    _viewController.CreateDishView(*_model.FreeDishes.back(), indexInTable);
}

}  // namespace Game::Systems::Stage::Boss
