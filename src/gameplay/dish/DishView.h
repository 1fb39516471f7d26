#pragma once

#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "gameplay/dish/DishViewModel.h"

namespace Game::Dish {

// The scene object of one dish on a table, at a seat or at the boss.
class DishView : public Engine::Component {
public:
    void Init(const DishViewModel& viewModel) { _viewModel = viewModel; }
    // nullptr before Init.
    const DishViewModel* ViewModel() const { return _viewModel ? &*_viewModel : nullptr; }
    // Sets the world position and rotation.
    void Teleport(const Engine::Vector3& pos, const Engine::Quaternion& rot);

private:
    std::optional<DishViewModel> _viewModel;
};

// Adds "DishView" to the component registry.
void RegisterDishComponents();

}  // namespace Game::Dish
