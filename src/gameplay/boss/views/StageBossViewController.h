#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "gameplay/dish/DishViewController.h"

namespace Game {
class BalanceModel;
}
namespace Game::Assets {
class IAssetsProvider;
}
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
class StageSceneData;
}

namespace Game::Systems::Stage::Boss {

class IStageBossInfo;
class StageBossView;

// Everything the player sees of the boss fight: the boss, the dishes on its
// table and the one it eats, damage and money numbers.
class StageBossViewController {
public:
    // Resolves IAssetsProvider, BalanceModel, StageSceneData,
    // IFloatingTextSystem and IVfxSystem.
    StageBossViewController();

    void CreateBossView(const IStageBossInfo& bossInfo);
    // Puffs and removes the boss view.
    void DestroyBossView();
    // The boss view, then every dish view.
    void DestroyAllViews();
    void CreateDishView(const Dish::IDishInfo& dishInfo, int indexInTable);
    void TeleportDishToBoss(const Dish::IDishInfo& dishInfo);
    void DestroyDishView(const Dish::IDishInfo& dishInfo);
    void SetAnimationTrigger(int animHash);
    void ShowDamageText(float damageValue);
    void ShowSoftText(float softValue);

    // nullptr when no boss is shown.
    StageBossView* BossView() const { return _bossView.Get(); }
    const Dish::DishViewController& DishViews() const { return _dishViewController; }

private:
    void ShowText(float value, const char* format, const Engine::Vector3& offset, const Engine::Color& color);

    Assets::IAssetsProvider& _assetsProvider;
    const BalanceModel& _balanceModel;
    Waves::StageSceneData& _sceneData;
    Dish::DishViewController _dishViewController;
    FloatingNumbers::IFloatingTextSystem& _floatingTextSystem;
    Vfx::IVfxSystem& _vfxSystem;
    Engine::Handle<StageBossView> _bossView;
};

}  // namespace Game::Systems::Stage::Boss
