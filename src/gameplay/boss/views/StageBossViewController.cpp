/*
 * Turns the state of the boss fight into scene objects: the boss itself, the dishes around it and
 * the numbers that float up from it. Balance data and the asset provider supply the boss's parts,
 * the scene data supplies the anchors, and dish views are delegated to a controller of their own.
 * The handle to the boss view is the shared state: triggers, texts and removal go through it and
 * do nothing when it yields no view.
 */
#include "gameplay/boss/views/StageBossViewController.h"

#include <string>

#include "balance/BalanceModel.h"
#include "balance/models/stage/BossView.h"
#include "core/assets/AssetProviderExtensions.h"
#include "core/assets/IAssetsProvider.h"
#include "core/models/BossType.h"
#include "core/services/SL.h"
#include "core/vfx/VfxSystemExtensions.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Instantiate.h"
#include "gameplay/boss/IStageBossInfo.h"
#include "gameplay/boss/views/StageBossView.h"
#include "gameplay/floatingtext/IFloatingTextSystem.h"
#include "gameplay/scene/StageSceneData.h"
#include "tools/log/Log.h"

namespace Game::Systems::Stage::Boss {
namespace {

using Services::SL;
using Velto::Tools::Log::Log;

constexpr float PuffScale = 0.3f;
constexpr float DishSpacing = 0.25f;

// Faces `target`, turned about the vertical axis only.
void TurnTowards(Engine::Transform& transform, const Engine::Vector3& target) {
    // LookAt also tilts the object when the target is higher or lower. Keeping only the y angle
    // leaves the boss upright.
    transform.LookAt(target);
    transform.SetEulerAngles({0.0f, transform.EulerAngles().y, 0.0f});
}

}  // namespace

// The services are held as references, so they have to be registered before this object is built
// and stay alive as long as it does.
StageBossViewController::StageBossViewController()
    : _assetsProvider(SL::Resolve<Assets::IAssetsProvider>()),
      _balanceModel(SL::Resolve<BalanceModel>()),
      _sceneData(SL::Resolve<Waves::StageSceneData>()),
      _floatingTextSystem(SL::Resolve<FloatingNumbers::IFloatingTextSystem>()),
      _vfxSystem(SL::Resolve<Vfx::IVfxSystem>()) {}

void StageBossViewController::CreateBossView(const IStageBossInfo& bossInfo) {
    // A boss type missing from the balance map leaves proto null, which ends in the same error as
    // a missing asset.
    const auto entry = _balanceModel.StageBossViewMap.find(bossInfo.BossType());
    StageBossView* proto = nullptr;
    if (entry != _balanceModel.StageBossViewMap.end()) {
        Assets::AssetProviderExtensions::GetComponent(_assetsProvider, entry->second->AssetId, proto);
    }
    // The type's name doubles as the address of the model, and with ".Animator" appended as that
    // of the animation controller.
    const std::string modelAddress(Models::ToString(bossInfo.BossType()));
    Engine::SceneObject* model = nullptr;
    _assetsProvider.GetAsset(modelAddress, model);
    Engine::AnimatorController* controller = nullptr;
    _assetsProvider.GetAsset(modelAddress + ".Animator", controller);
    // The controller is left out of this check because a view model accepts null for it. Returning
    // here happens before anything is instantiated, so no half-built boss is left in the scene.
    if (proto == nullptr || model == nullptr) {
        Log::Error(this, "Can't make the boss view");
        return;
    }
    const Waves::BossSceneData& scene = _sceneData.Boss;
    const Engine::Vector3 position = scene.BossAnchor->Position();
    StageBossView& view = Engine::Instantiate(*proto, position, Engine::Quaternion::Identity());
    // The boss faces the spot where TeleportDishToBoss puts the dish it eats.
    TurnTowards(view.GetTransform(), scene.EatingDishAnchor->Position());
    view.Init(StageBossViewModel(bossInfo, *model, controller));
    // Only one boss view is tracked. A boss already shown has to be destroyed before another is
    // created, or its object would no longer be reachable from here.
    _bossView = Engine::Handle<StageBossView>(&view);
}

void StageBossViewController::DestroyBossView() {
    StageBossView* view = _bossView.Get();
    // Cleared before the null check, so a second call finds no view and spawns no second puff.
    _bossView.Reset();
    if (view == nullptr) return;
    // Read before Destroy, because the puff needs the place of an object that is about to go.
    const Engine::Vector3 position = view->GetTransform().Position();
    Engine::SceneObject::Destroy(view->GetSceneObject());
    Vfx::VfxSystemExtensions::Spawn(_vfxSystem, Vfx::VfxId::Poof, position, Engine::Quaternion::Identity(),
                                    {PuffScale, PuffScale, PuffScale}, true);
}

void StageBossViewController::DestroyAllViews() {
    DestroyBossView();
    _dishViewController.DestroyAllViews();
}

void StageBossViewController::CreateDishView(const Dish::IDishInfo& dishInfo, int indexInTable) {
    Engine::Vector3 position = _sceneData.Boss.DishesAnchor->Position();
    // Slots run from the anchor towards negative z: slot 0 lies on the anchor, slot 3 lies 3 *
    // 0.25 = 0.75 units away.
    position.z -= DishSpacing * static_cast<float>(indexInTable);
    _dishViewController.CreateDishView(dishInfo, position);
}

void StageBossViewController::TeleportDishToBoss(const Dish::IDishInfo& dishInfo) {
    _dishViewController.TeleportDish(dishInfo, _sceneData.Boss.EatingDishAnchor->Position());
}

void StageBossViewController::DestroyDishView(const Dish::IDishInfo& dishInfo) {
    _dishViewController.DestroyDishView(dishInfo);
}

void StageBossViewController::SetAnimationTrigger(int animHash) {
    if (StageBossView* view = _bossView.Get()) view->SetAnimationTrigger(animHash);
}

void StageBossViewController::ShowDamageText(float damageValue) {
    // Damage starts to the left of the boss and money to the right (x offsets -1 and 1), so the
    // two don't start on top of each other. The sign comes from the format string, so the value is
    // passed as a positive amount.
    ShowText(damageValue, "-{0}", {-1.0f, 1.0f, 0.0f}, Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
}

void StageBossViewController::ShowSoftText(float softValue) {
    ShowText(softValue, "+{0}", {1.0f, 1.0f, 0.0f}, Engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
}

void StageBossViewController::ShowText(float value, const char* format, const Engine::Vector3& offset,
                                       const Engine::Color& color) {
    StageBossView* view = _bossView.Get();
    if (view == nullptr) return;
    FloatingNumbers::FloatingTextParams params;
    // The offset is added in world axes, regardless of how the boss is turned: with the boss at
    // (2, 0, 5), damage starts at (1, 1, 5) and money at (3, 1, 5).
    params.StartPoint = view->GetTransform().Position() + offset;
    params.Length = 2.0f;
    params.Duration = 1.0f;
    params.Format = format;
    params.FontSize = 2.0f;
    params.Color = color;
    _floatingTextSystem.ShowText(value, params);
}

}  // namespace Game::Systems::Stage::Boss
