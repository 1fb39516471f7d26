#pragma once

#include <memory>
#include <vector>

#include "gameplay/dish/DishModel.h"

namespace Game::Systems::Stage::Boss {

struct StageBossTableModel {
    // In the order they were put there.
    std::vector<std::unique_ptr<Game::Dish::DishModel>> FreeDishes;
    int MaxDishesPerTable = 4;
};

}  // namespace Game::Systems::Stage::Boss
