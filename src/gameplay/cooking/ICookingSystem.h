#pragma once

#include <memory>

#include "gameplay/dish/DishModel.h"

namespace Game::Cooking {

class ICookingSystem {
public:
    virtual ~ICookingSystem() = default;
    // Hands over the finished dish and starts the next; false while cooking.
    virtual bool TryClaimDish(std::unique_ptr<Dish::DishModel>& dish) = 0;
};

}  // namespace Game::Cooking
