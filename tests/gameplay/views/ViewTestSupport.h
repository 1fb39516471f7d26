#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "balance/BalanceModel.h"
#include "core/services/ScopedServiceLocator.h"
#include "core/vfx/IVfxSystem.h"
#include "core/vfx/VfxToken.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/MotionComponents.h"
#include "engine/camera/Camera.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/loop/FrameLoop.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiComponents.h"
#include "gameplay/GameplayTestSupport.h"
#include "gameplay/boss/views/StageBossView.h"
#include "gameplay/camera/ICameraSystem.h"
#include "gameplay/dish/DishView.h"
#include "gameplay/floatingtext/IFloatingTextSystem.h"
#include "gameplay/guests/views/StageGuestView.h"
#include "gameplay/scene/SceneDataComponents.h"
#include "gameplay/scene/StageSceneData.h"
#include "support/TemplateAssets.h"
#include "ui/bindings/BindingComponents.h"

namespace ViewTests {

// Hands back whichever camera pointer was last assigned and doesn't own it. Until SetUp assigns
// one, MainCamera returns null; a test can put null back to see how a view copes without a camera.
class FixedCamera final : public Game::Systems::Cameras::ICameraSystem {
public:
    Engine::Camera* camera = nullptr;
    Engine::Camera* MainCamera() const override { return camera; }
};

// Records every effect instead of playing it.
class RecordingVfx final : public Game::Vfx::IVfxSystem {
public:
    // The arguments of one Spawn call, copied by value, so an entry stays correct after the
    // caller's vectors are gone.
    struct Spawned {
        std::int32_t id;
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        Engine::Vector3 scale;
        bool autoReturn;
    };
    // Building the recorder creates a real scene object with a ParticleEffect, because a token
    // needs an effect to refer to. The fixture therefore holds it by pointer and builds it inside
    // SetUp, after the resets, rather than as a plain member constructed before them.
    RecordingVfx() : _token(0, Engine::SceneObject::Create("Effect").AddComponent<Engine::ParticleEffect>()) {}
    // Each call appends an entry, but they all get the same token back. Tell effects apart by
    // their entries in `spawned`, not by token. The reference is valid as long as this recorder
    // lives.
    Game::Vfx::VfxToken& Spawn(std::int32_t id, const Engine::Vector3& pos, const Engine::Quaternion& rot,
                               const Engine::Vector3& scale, bool autoReturn) override {
        spawned.push_back({id, pos, rot, scale, autoReturn});
        return _token;
    }
    // Forwards to the full overload with no rotation and unit scale, so both kinds of call share
    // one list in call order. An entry made here looks the same as one whose caller passed those
    // defaults itself.
    Game::Vfx::VfxToken& Spawn(std::int32_t id, const Engine::Vector3& pos, bool autoReturn) override {
        return Spawn(id, pos, Engine::Quaternion::Identity(), Engine::Vector3::One(), autoReturn);
    }
    // Does nothing, so a returned effect keeps its entry and the size of `spawned` counts spawns,
    // not effects still alive.
    void Return(Game::Vfx::VfxToken&) override {}

    std::vector<Spawned> spawned;

private:
    Game::Vfx::VfxToken _token;
};

// Keeps each requested text with its parameters in call order and draws nothing, so a test can
// check the numbers a view asked to show.
class RecordingTexts final : public Game::Systems::FloatingNumbers::IFloatingTextSystem {
public:
    struct Shown {
        float value;
        Game::Systems::FloatingNumbers::FloatingTextParams params;
    };
    void ShowText(float value, const Game::Systems::FloatingNumbers::FloatingTextParams& prms) override {
        shown.push_back({value, prms});
    }
    std::vector<Shown> shown;
};

// Root of the content folder in the source tree. AddTemplate and AddController append "/assets/"
// and their file name to it, so they take paths relative to that folder.
inline std::string ContentDir() { return (BalanceTests::SourceDir() / "content").string(); }

// The views' world: the repository's templates and animators, a small room
// (one table with two seats, a boss area, a kitchen of three stations) and
// recording stand-ins for effects, floating texts and the camera.
class ViewTest : public ::testing::Test {
protected:
    // Default frame length in seconds, so sixty calls to Frame() advance the clock by about one
    // second.
    static constexpr float Step = 1.0f / 60.0f;

    void SetUp() override {
        // The frame loop and the tweens are static and outlive a single test, so they are cleared
        // before anything new is created.
        Engine::FrameLoop::ResetForTests();
        Engine::TweenManager::ResetForTests();
        // Scene and template text names components by string, such as "StageSceneData" in
        // SmallStage, so the types are registered before a test parses either.
        Engine::RegisterUiComponents();
        Engine::RegisterMotionComponents();
        Engine::RegisterCameraComponents();
        Engine::RegisterRenderingComponents();
        Game::Ui::RegisterBindingComponents();
        Game::Waves::RegisterSceneDataComponents();
        Game::Waves::RegisterGuestViewComponents();
        Game::Dish::RegisterDishComponents();
        Game::Systems::Stage::Boss::RegisterBossViewComponents();
        // Animators find their controllers by address through this lookup into `_controllers`. An
        // address that wasn't added yields null, so call AddController before the animator that
        // needs it asks. The lambda captures the fixture, which is why TearDown has to remove it.
        Engine::Animator::SetControllerResolver([this](const std::string& address) -> const Engine::AnimatorController* {
            const auto it = _controllers.find(address);
            return it != _controllers.end() ? it->second.get() : nullptr;
        });
        GameplayTests::PrepareBalance("");
        _balance = std::make_unique<Game::BalanceModel>();

        Engine::SceneObject& cameraObject = Engine::SceneObject::Create("Main Camera");
        // Pitched 50 degrees about x, so a view that copies the camera's rotation ends up with
        // something other than identity.
        cameraObject.GetTransform().SetEulerAngles({50.0f, 0.0f, 0.0f});
        camera.camera = &cameraObject.AddComponent<Engine::Camera>();
        vfx = std::make_unique<RecordingVfx>();

        // The locator is given plain pointers to objects the fixture holds. Services are
        // registered under their interface types, because that is the type used to look them up.
        auto& locator = _locator.Locator();
        locator.Register<Game::Assets::IAssetsProvider>(&assets);
        locator.Register<Game::BalanceModel>(_balance.get());
        locator.Register<Game::Systems::Cameras::ICameraSystem>(&camera);
        locator.Register<Game::Vfx::IVfxSystem>(vfx.get());
        locator.Register<Game::Systems::FloatingNumbers::IFloatingTextSystem>(&texts);
    }

    void TearDown() override {
        // The resolver points into this fixture, so it is dropped while the fixture still exists;
        // a later lookup would otherwise read a destroyed map.
        Engine::Animator::SetControllerResolver(nullptr);
        Engine::TweenManager::ResetForTests();
        Engine::FrameLoop::ResetForTests();
        BalanceTests::ResetConfig();
    }

    // A template of the repository's content, offered under `address`.
    Engine::SceneObject& AddTemplate(const std::string& address, const std::string& file) {
        auto built = Engine::TemplateBuilder::LoadTemplate(ContentDir() + "/assets/" + file);
        EXPECT_TRUE(built.Ok()) << file;
        // The reference is taken before the pointer is moved. The move empties `built.root`, but
        // the object itself stays where it is.
        Engine::SceneObject& root = *built.root;
        _templates.push_back(std::move(built.root));
        // The asset table holds only an address while `_templates` owns the object. Adding a
        // second template under the same address redirects lookups, and the first one stays alive
        // until the fixture is destroyed.
        assets.assets[address] = &root;
        return root;
    }
    // Makes one controller reachable in two ways: through the resolver for animators and through
    // the asset table for code that loads by address. Reusing an address destroys the earlier
    // controller, so don't do it while an animator still uses that one.
    void AddController(const std::string& address, const std::string& file) {
        std::vector<std::string> errors;
        _controllers[address] = Engine::AnimatorController::LoadFile(ContentDir() + "/assets/" + file, errors);
        EXPECT_TRUE(errors.empty()) << file;
        assets.assets[address] = _controllers[address].get();
    }

    // Builds `sceneJson` into the active scene and registers its StageSceneData.
    Game::Waves::StageSceneData& LoadStage(const std::string& sceneJson) {
        auto built = Engine::TemplateBuilder::ParseScene(sceneJson, "Stage.json");
        EXPECT_TRUE(built.ok) << (built.errors.empty() ? "" : built.errors.front());
        // Ownership of each root passes to the active scene, so the returned StageSceneData lives
        // as long as its object stays there.
        for (auto& root : built.roots) Engine::SceneManager::ActiveScene().AddRoot(std::move(root));
        Game::Waves::StageSceneData* data = nullptr;
        // Looks at all roots of the active scene, not just those built here, and doesn't stop at a
        // match: if several carry a StageSceneData, the last one is used.
        for (Engine::SceneObject* root : Engine::SceneManager::ActiveScene().GetRootObjects()) {
            if (auto* found = root->GetComponent<Game::Waves::StageSceneData>()) data = found;
        }
        EXPECT_NE(data, nullptr);
        // Registered only now, so views that look up the stage data have to be created after
        // LoadStage.
        _locator.Locator().Register<Game::Waves::StageSceneData>(data);
        return *data;
    }

    // Adds to the clock first, so the loop sees the time at the end of the step: Frame(0.5f)
    // called twice passes 0.5 and then 1.0 as the total.
    void Frame(float step = Step) {
        _clock += step;
        Engine::FrameLoop::RunFrame(step, _clock);
    }

    TestSupport::TemplateAssets assets;
    FixedCamera camera;
    std::unique_ptr<RecordingVfx> vfx;
    RecordingTexts texts;

private:
    Game::Services::ScopedServiceLocator _locator;
    std::unique_ptr<Game::BalanceModel> _balance;
    // Owns the templates whose bare addresses sit in `assets`.
    std::vector<std::unique_ptr<Engine::SceneObject>> _templates;
    // Controllers are held by pointer, so their addresses stay the same as more are added.
    std::map<std::string, std::unique_ptr<Engine::AnimatorController>> _controllers;
    double _clock = 0.0;
};

// One table (id 0, dishes at (1, 0.8, 2)) with a left and a right seat, a
// boss area and a kitchen of three stations with props on two of them.
inline constexpr const char* SmallStage = R"({"name": "Stage", "roots": [
  {"name": "Stage", "components": [{"type": "StageSceneData",
    "Guests": {"Tables": [{"ref": "Stage/Room/Table"}], "Spawns": [{"ref": "Stage/Room/Door"}],
               "Environment": {"ref": "Stage/Room"}},
    "Boss": {"DishesAnchor": {"ref": "Stage/Boss/Dishes"}, "BossAnchor": {"ref": "Stage/Boss/Seat"},
             "EatingDishAnchor": {"ref": "Stage/Boss/Plate"}, "Environment": {"ref": "Stage/Boss"}},
    "Chef": {
      "StuffList": [
        {"ChefActionId": "Knife", "AnimatorController": "Kitchen.Knife.Animator",
         "ViewObject": {"ref": "Stage/Kitchen/Knife/Prop"}, "TransitionDuration": 0.1, "TransitionOffset": 0.2},
        {"ChefActionId": "Fridge", "AnimatorController": "Kitchen.Fridge.Animator",
         "ViewObject": {"ref": "Stage/Kitchen/Fridge/Prop"}, "TransitionDuration": 0.1}],
      "SpotList": [
        {"AttackId": "Knife", "StandPoint": {"ref": "Stage/Kitchen/Knife/Stand"}, "AnimDuration": 1.0},
        {"AttackId": "Fridge", "StandPoint": {"ref": "Stage/Kitchen/Fridge/Stand"}, "AnimDuration": 1.5},
        {"AttackId": "Fryer", "StandPoint": {"ref": "Stage/Kitchen/Fryer/Stand"}, "AnimDuration": 2.0}],
      "ChefViewModel": {"ref": "Stage/Kitchen/Chef"}, "ChefView": {"ref": "Stage/Kitchen/Chef"}}}],
   "children": [
    {"name": "Room", "children": [
      {"name": "Door", "position": [0, 0, -7], "components": [{"type": "SpawnSceneData", "Anchor": {"ref": "Stage/Room/Door"}}]},
      {"name": "Table", "position": [1, 0, 2], "components": [{"type": "TableSceneData", "TableId": 0,
         "DishesAnchor": {"ref": "Stage/Room/Table/Dishes"},
         "Seats": [{"ref": "Stage/Room/Table/Left"}, {"ref": "Stage/Room/Table/Right"}]}],
       "children": [
        {"name": "Dishes", "position": [0, 0.8, 0]},
        {"name": "Left", "position": [-0.9, 0, 0], "rotation": [0, 90, 0],
         "components": [{"type": "SeatSceneData", "SeatId": 0, "GuestSeatAnchor": {"ref": "Stage/Room/Table/Left"},
           "GuestWaypoints": [{"ref": "Stage/Room/Door"}], "DishAnchor": {"ref": "Stage/Room/Table/Left/Dish"},
           "ResourceVfxAnchor": {"ref": "Stage/Room/Table/Left/Vfx"}, "IsRight": false, "UseLongResourcesVfx": true}],
         "children": [{"name": "Dish", "position": [0, 0.8, 0.45]}, {"name": "Vfx", "position": [0, 2.2, 0]}]},
        {"name": "Right", "position": [0.9, 0, 0], "rotation": [0, -90, 0],
         "components": [{"type": "SeatSceneData", "SeatId": 1, "GuestSeatAnchor": {"ref": "Stage/Room/Table/Right"},
           "GuestWaypoints": [{"ref": "Stage/Room/Door"}], "DishAnchor": {"ref": "Stage/Room/Table/Right/Dish"},
           "ResourceVfxAnchor": {"ref": "Stage/Room/Table/Right/Vfx"}, "IsRight": true}],
         "children": [{"name": "Dish", "position": [0, 0.8, 0.45]}, {"name": "Vfx", "position": [0, 2.2, 0]}]}]}]},
    {"name": "Boss", "active": false, "children": [
      {"name": "Dishes", "position": [0.45, 0.8, 1.8]}, {"name": "Seat", "position": [0, 0, 2.8]},
      {"name": "Plate", "position": [1, 0.9, 1.9]}]},
    {"name": "Kitchen", "children": [
      {"name": "Knife", "position": [-1.5, 0, 6.5], "children": [{"name": "Stand", "position": [0, 0, -1]}, {"name": "Prop"}]},
      {"name": "Fridge", "position": [1.5, 0, 6.5], "rotation": [0, 90, 0],
       "children": [{"name": "Stand", "position": [0, 0, -1]}, {"name": "Prop"}]},
      {"name": "Fryer", "position": [0, 0, 9], "children": [{"name": "Stand", "position": [0, 0, -1]}]},
      {"name": "Chef", "position": [-1.5, 0, 2.5],
       "components": [{"type": "Animator", "controller": "Chef.Animator"},
                      {"type": "ChefViewModel", "AnimationTimeLeft": 0.0, "Position": [-1.5, 0, 2.5]},
                      {"type": "ChefView", "animator": {"ref": "Stage/Kitchen/Chef"}, "model": {"ref": "Stage/Kitchen/Chef"},
                       "bonesRoot": {"ref": "Stage/Kitchen/Chef/Root"}}],
       "children": [{"name": "Root"}]}]}]}]})";

}  // namespace ViewTests
