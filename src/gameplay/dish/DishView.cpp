/*
 * Places a dish's scene object in the world and registers its component by name, so templates can
 * refer to it.
 */
#include "gameplay/dish/DishView.h"

#include "engine/scene/Transform.h"
#include "engine/templates/ComponentRegistry.h"

namespace Game::Dish {

void DishView::Teleport(const Engine::Vector3& pos, const Engine::Quaternion& rot) {
    GetTransform().SetPositionAndRotation(pos, rot);
}

void RegisterDishComponents() { Engine::ComponentRegistry::Register<DishView>("DishView"); }

}  // namespace Game::Dish
