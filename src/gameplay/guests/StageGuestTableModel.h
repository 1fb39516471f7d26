/*
 * Owns one table's unclaimed dishes until a guest's claim moves one out or the list is cleared.
 */
#pragma once

#include <memory>
#include <vector>

#include "gameplay/dish/DishModel.h"

namespace Game::Data {

struct StageGuestTableModel {
    explicit StageGuestTableModel(int tableId) : TableId(tableId) {}

    // Oldest first.
    std::vector<std::unique_ptr<Dish::DishModel>> FreeDishes;
    int TableId;
};

}  // namespace Game::Data
