/*
 * Builds the gameplay systems in one synchronous pass, using the active scene and assets fetched
 * by address. The steps run in a fixed order, filling slots in the shared GameplaySystemsModel and
 * registering interface pointers with the core model's service locator. The locator is given raw
 * pointers, so the model or the profile controller must keep the objects alive for as long as they
 * can be resolved. A failing step throws, and what earlier steps built or registered is not rolled
 * back here.
 */
#include "startup/GameplaySystemsSetupProcess.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/assets/AssetProviderExtensions.h"
#include "core/vfx/VfxId.h"
#include "economy/levels/LevelSystem.h"
#include "economy/purchases/PurchaseSystem.h"
#include "economy/resources/ResourcesSystem.h"
#include "economy/stats/StatsSystem.h"
#include "economy/upgrades/UpgradesSystem.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/DataOrigin.h"
#include "engine/templates/Instantiate.h"
#include "gameplay/GameConstants.h"
#include "gameplay/scene/StageSceneData.h"
#include "gameplay/stage/IStageSystem.h"
#include "startup/VfxAddresses.h"
#include "tools/log/Log.h"
#include "tools/utils/TransformUtils.h"

namespace Game {
namespace {

using Velto::Tools::Log::Log;
using Waves::StageSceneData;

// Picks the file to name in an error message: the one the object was built from when its origin
// has a source, otherwise the path of the scene.
std::string FileOf(const Engine::SceneObject& object, const Engine::Scene& scene) {
    const Engine::DataOrigin* origin = object.Origin();
    return origin != nullptr && origin->source ? origin->source->file : scene.Path();
}

// The template's own T; the start-up cannot go on without it.
template <class T>
T& RequiredComponent(Assets::IAssetsProvider& assets, std::string_view address, std::string_view typeName) {
    // Starts as null so that a look-up that leaves the out parameter untouched is still caught by
    // the test below.
    T* proto = nullptr;
    Assets::AssetProviderExtensions::GetComponent(assets, std::string(address), proto);
    if (proto == nullptr) throw std::runtime_error(fmt::format("Asset \"{0}\" has no {1} component", address, typeName));
    return *proto;
}

}  // namespace

// The order carries dependencies. CreateService passes no arguments, so a constructor that needs
// another service has to find it already registered. An exception in one step skips the ones after
// it.
void GameplaySystemsSetupProcess::Setup() {
    SetupCameraSystem();
    SetupFloatingTextSystem();
    SetupWindowsManager();
    FindSceneData();
    SetupGameplayVfx();
    SetupNavigationSystem();
    SetupGameplaySystems();
    SetupWindowObservers();
    SetupHud();
}

void GameplaySystemsSetupProcess::SetupCameraSystem() {
    CreateService(_model.CameraSystem);
    RegisterService<Systems::Cameras::ICameraSystem>(_model.CameraSystem.get());
    // The search reports nothing back here, so its success is judged by reading MainCamera
    // afterwards.
    _model.CameraSystem->FindCameraInScene();
    // The floating texts take their facing from it.
    if (_model.CameraSystem->MainCamera() == nullptr) {
        throw std::runtime_error(fmt::format("{0}: no root object \"{1}\" with a Camera",
                                             Engine::SceneManager::ActiveScene().Path(),
                                             Systems::Cameras::CameraSystem::MainCameraName));
    }
}

void GameplaySystemsSetupProcess::SetupFloatingTextSystem() {
    CreateService(_model.FloatingTextSystem);
    RegisterService<Systems::FloatingNumbers::IFloatingTextSystem>(_model.FloatingTextSystem.get());
}

void GameplaySystemsSetupProcess::SetupWindowsManager() {
    Velto::Windows::WindowsManager& manager = Engine::Instantiate(RequiredComponent<Velto::Windows::WindowsManager>(
        *_coreModel.AssetsProvider, GameConstants::WindowsContainerAssetAddress, "WindowsManager"));
    // The mark goes on the new instance, not on the template, and keeps the windows alive when the
    // scene changes.
    manager.GetSceneObject().MarkPersistent();
    _model.WindowsManager = Engine::Handle<Velto::Windows::WindowsManager>(&manager);
}

// Accepts exactly one StageSceneData with a usable layout. Two or more throw at once, while none
// is logged first and then stopped by the null registration at the end.
void GameplaySystemsSetupProcess::FindSceneData() {
    const Engine::Scene& scene = Engine::SceneManager::ActiveScene();
    std::vector<StageSceneData*> found;
    // One vector is handed to each root in turn, so the counts below rely on matches adding up
    // across the roots.
    for (const Engine::SceneObject* root : scene.GetRootObjects()) root->GetComponentsInChildren(found, true);
    if (found.empty()) {
        Log::Error<GameplaySystemsSetupProcess>(fmt::format("{0}: there is no StageSceneData", scene.Path()));
    }
    // The file named is that of found[1], the first surplus component: with three matches the
    // message gives that file and the count 3.
    if (found.size() > 1) {
        throw std::runtime_error(fmt::format("{0}: {1} StageSceneData components, the scene must hold exactly one",
                                             FileOf(found[1]->GetSceneObject(), scene), found.size()));
    }
    StageSceneData* sceneData = found.empty() ? nullptr : found.front();
    if (sceneData != nullptr) {
        std::string problems;
        // The lines are gathered before throwing, so one failed run shows the whole list, each
        // with its file, object path and field. No lines means the layout is accepted.
        for (const std::string& line : sceneData->FindLayoutProblems()) {
            problems += fmt::format("\n{0}: {1}: StageSceneData.{2}", FileOf(sceneData->GetSceneObject(), scene),
                                    Velto::Tools::TransformUtils::GetPath(sceneData), line);
        }
        if (!problems.empty()) throw std::runtime_error("The stage scene data is not usable:" + problems);
    }
    // A null registration fails with "Service is null", which stops the set-up.
    RegisterService<StageSceneData>(sceneData);
}

void GameplaySystemsSetupProcess::SetupGameplayVfx() {
    static constexpr std::pair<Vfx::VfxId, std::string_view> effects[] = {
        {Vfx::VfxId::Poof, VfxAddresses::Poof},
        {Vfx::VfxId::BucksShort, VfxAddresses::BucksShort},
        {Vfx::VfxId::BucksLong, VfxAddresses::BucksLong},
    };
    constexpr std::int32_t prewarmedCount = 3;
    for (const auto& [id, address] : effects) {
        Engine::ParticleEffect& proto =
            RequiredComponent<Engine::ParticleEffect>(*_coreModel.AssetsProvider, address, "ParticleEffect");
        // The effect is registered under the enum's integer value, so a look-up has to use the
        // same number. If a later asset lacks its component, the effects before it in the table
        // stay registered.
        _coreModel.VfxSystem->RegisterVfx(static_cast<std::int32_t>(id), proto, prewarmedCount);
    }
}

void GameplaySystemsSetupProcess::SetupNavigationSystem() {
    CreateService(_model.NavigationSystem);
    RegisterService<Systems::Navigation::INavigationSystem>(_model.NavigationSystem.get());
}

// Two kinds of ownership meet here: systems from CreateService belong to the model alone, while
// those from CreateProfileManager are shared with the profile controller.
void GameplaySystemsSetupProcess::SetupGameplaySystems() {
    CreateService(_model.FactorSystem);
    RegisterService<IFactorSystem>(_model.FactorSystem.get());

    // This local pointer ends with the method. The raw pointer in the locator stays valid because
    // the profile controller holds its own reference; the same goes for level, stats, purchase and
    // upgrades.
    std::shared_ptr<ResourcesSystem> resources;
    CreateProfileManager(resources);
    RegisterService<IResourcesSystem>(resources.get());

    std::shared_ptr<LevelSystem> level;
    CreateProfileManager(level);
    RegisterService<ILevelSystem>(level.get());

    std::shared_ptr<StatsSystem> stats;
    CreateProfileManager(stats);
    RegisterService<IStatsSystem>(stats.get());

    // Of the profile systems, resources, level and stats can be resolved by now; purchase,
    // upgrades and stage cannot yet.
    CreateService(_model.RewardSystem);
    RegisterService<IRewardSystem>(_model.RewardSystem.get());

    std::shared_ptr<PurchaseSystem> purchase;
    CreateProfileManager(purchase);
    RegisterService<IPurchasingSystem>(purchase.get());

    std::shared_ptr<UpgradesSystem> upgrades;
    CreateProfileManager(upgrades);
    RegisterService<IUpgradesSystem>(upgrades.get());

    CreateService(_model.ChefHealthSystem);
    RegisterService<Systems::Chef::Health::IChefHealthSystem>(_model.ChefHealthSystem.get());

    // Only kept in the model: nothing resolves the chef's presentation.
    CreateService(_model.ChefSystem);

    CreateService(_model.CookingSystem);
    RegisterService<Cooking::ICookingSystem>(_model.CookingSystem.get());

    // Comes last, when the other services registered in this method can already be resolved.
    CreateProfileManager(_model.StageSystem);
    RegisterService<Systems::Stage::IStageSystem>(_model.StageSystem.get());
}

// The observers are not registered as services; the model just keeps them alive.
void GameplaySystemsSetupProcess::SetupWindowObservers() {
    _model.WindowOpenObservers = std::make_unique<Ui::WindowOpenObservers>();
    _model.WindowsQueueObserver = std::make_unique<Ui::WindowsQueueObserver>();
}

// The HUD system is built around the instantiated view list, not the template, so that instance
// must exist first. CreateService does not fit because the constructor takes an argument.
void GameplaySystemsSetupProcess::SetupHud() {
    Ui::Hud::HudViewList& viewList = Engine::Instantiate(
        RequiredComponent<Ui::Hud::HudViewList>(*_coreModel.AssetsProvider, GameConstants::HudAssetAddress, "HudViewList"));
    _model.HudSystem = std::make_unique<Ui::Hud::HudSystem>(viewList);
}

}  // namespace Game
