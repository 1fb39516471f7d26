#pragma once

namespace Game::Dish {

class IDishInfo;

// What a dish view shows: the dish.
class DishViewModel {
public:
    explicit DishViewModel(const IDishInfo& dishInfo) : _dishInfo(&dishInfo) {}

    const IDishInfo& DishInfo() const { return *_dishInfo; }

private:
    const IDishInfo* _dishInfo;
};

}  // namespace Game::Dish
