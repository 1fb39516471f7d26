#pragma once

#include "gameplay/dish/IDishInfo.h"

namespace Game::Dish {

// One finished dish: what it takes off a guest's or the boss's hunger.
class DishModel final : public IDishInfo {
public:
    explicit DishModel(const Models::Dish::DishData& dishData) : DishData(&dishData) {}

    const Models::Dish::DishData& Balance() const override { return *DishData; }

    float Damage = 0.0f;
    bool IsCritical = false;
    const Models::Dish::DishData* DishData;
};

}  // namespace Game::Dish
