#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "gameplay/dish/DishViewController.h"

namespace Engine {
class SceneObject;
}
namespace Game {
class BalanceModel;
}
namespace Game::Assets {
class IAssetsProvider;
}
namespace Game::Data {
class IStageGuestInfo;
class IStageGuestSeatModel;
}  // namespace Game::Data
namespace Game::Dish {
class IDishInfo;
}
namespace Game::Systems::FloatingNumbers {
class IFloatingTextSystem;
}
namespace Game::Vfx {
class IVfxSystem;
}

namespace Game::Waves {

class StageGuestView;
class StageSceneData;

// Everything the player sees of guests: their views, the dishes on tables
// and at seats, damage and money numbers, the money effect.
class StageGuestViewController {
public:
    // Resolves IAssetsProvider, BalanceModel, StageSceneData, IVfxSystem and
    // IFloatingTextSystem.
    StageGuestViewController();

    void CreateGuestView(const Data::IStageGuestInfo& guestInfo);
    // Puffs and removes the guest's view.
    void DestroyGuestView(const Data::IStageGuestInfo& guestInfo);
    // Every guest and dish view, without effects.
    void DestroyAllViews();
    // Every view's frame step, in creation order.
    void Update();
    void SyncGuestPositionAndRotation(const Data::IStageGuestInfo& guestInfo);
    // "RandomIndex" = a random integer in [0, animationsCount).
    void SetRandomAnimation(int animationsCount, const Data::IStageGuestInfo& guestInfo);

    void CreateDishView(const Dish::IDishInfo& dishInfo, int tableId, int indexInTable);
    void TeleportDishToSeat(const Dish::IDishInfo& dishInfo, const Data::IStageGuestSeatModel& seat);
    void DestroyDishView(const Dish::IDishInfo& dishInfo);

    void ShowDamageText(float damageValue, const Data::IStageGuestInfo& guestInfo);
    void ShowSoftText(float softValue, const Data::IStageGuestInfo& guestInfo);
    // The money effect at the guest's seat; throws std::logic_error
    // "Missing seat" for a guest without one.
    void PlaySoftRewardVfx(const Data::IStageGuestInfo& guest);
    void PlayGuestDestroyAnimation(const Engine::Vector3& pos);

    // Throws std::logic_error for a guest without a view.
    StageGuestView& FindGuestView(const Data::IStageGuestInfo& guestInfo) const;
    // One of the guest figures, drawn at random; nullptr when missing.
    const Engine::SceneObject* GetGuestMeshProto();

    std::size_t GuestViewCount() const { return _guestViews.size(); }
    const Dish::DishViewController& DishViews() const { return _dishViewController; }

private:
    Assets::IAssetsProvider& _assetsProvider;
    const BalanceModel& _balanceModel;
    StageSceneData& _sceneData;
    Vfx::IVfxSystem& _vfxSystem;
    Systems::FloatingNumbers::IFloatingTextSystem& _floatingTextSystem;
    Dish::DishViewController _dishViewController;
    std::vector<Engine::Handle<StageGuestView>> _guestViews;
};

}  // namespace Game::Waves
