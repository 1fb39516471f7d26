#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace Game {
class BalanceModel;
}
namespace Game::Assets {
class IAssetsProvider;
}

namespace Game::Dish {

class DishView;
class IDishInfo;

// The dish views of one owner (a guest view controller or the boss view
// controller), in creation order.
class DishViewController {
public:
    // Resolves IAssetsProvider and BalanceModel.
    DishViewController();

    void CreateDishView(const IDishInfo& dishInfo, const Engine::Vector3& position);
    void TeleportDish(const IDishInfo& dishInfo, const Engine::Vector3& position);
    void DestroyDishView(const IDishInfo& dishInfo);
    void DestroyAllViews();

    // The view showing this dish, or nullptr.
    DishView* FindDishView(const IDishInfo& dishInfo) const;
    std::size_t Count() const { return _dishViews.size(); }

private:
    Assets::IAssetsProvider& _assetsProvider;
    const BalanceModel& _balanceModel;
    std::vector<Engine::Handle<DishView>> _dishViews;
};

}  // namespace Game::Dish
