#pragma once

namespace Models::Dish {
class DishData;
}

namespace Game::Dish {

// What views may read of a dish.
class IDishInfo {
public:
    virtual ~IDishInfo() = default;
    // The dish's kind.
    virtual const Models::Dish::DishData& Balance() const = 0;
};

}  // namespace Game::Dish
