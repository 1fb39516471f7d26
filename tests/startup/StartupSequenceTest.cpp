/*
 * Follows a successful start-up on the repository's content from launch to the playable scene,
 * then checks that a second launch continues from the saved profile. The first test runs the
 * frames itself instead of calling Start, because it has to hook into the signal bus between
 * frames, as soon as the core systems exist. Its handlers only note what they see, and the checks
 * come after the loop, together with the order of the log lines. The second test relies on both
 * launches sharing one data directory.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "core/dispatch/IMainThreadDispatcher.h"
#include "core/services/SL.h"
#include "core/signals/ISignalBus.h"
#include "core/signals/SceneSignals.h"
#include "core/signals/UpdateSignals.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "startup/GameMain.h"
#include "startup/GameLauncher.h"
#include "StartupHarness.h"

namespace StartupTests {
namespace {

using Game::GameLauncher;
using Game::GameMain;

// Searches afresh on each call and gives null until the object exists, so the frame loop below has
// to test the result.
GameMain* FindGameMain() {
    Engine::SceneObject* object = Engine::SceneManager::PersistentScene().FindRoot("GameMain");
    return object != nullptr ? object->GetComponent<GameMain>() : nullptr;
}

class StartupSequence : public StartupHarness {};

TEST_F(StartupSequence, RunsItsStepsInOrderAndAnnouncesMainOnceTheCurtainsAreOpen) {
    // The curtains' height is stored with the signal because the preloader that holds them is gone
    // by the time the checks run.
    struct Announcement {
        Models::SceneType scene;
        float curtainsY;
    };
    std::vector<Announcement> announcements;
    bool subscribed = false;
    // Starts at the value that fails the check below, so a scene callback that never came for Main
    // cannot pass as success.
    bool gameplayReadyAtActivation = true;
    std::string activeAtActivation;
    bool dispatchedBeforeGameplay = false;
    int coreOnlyFrames = 0;
    int lateUpdates = 0;
    int fixedUpdates = 0;

    GameLauncher::Launch();
    Engine::SceneManager::AddSceneLoaded([&](Engine::Scene& scene, Engine::LoadSceneMode) {
        if (scene.Name() != "Main") return;
        activeAtActivation = Engine::SceneManager::ActiveScene().Name();
        gameplayReadyAtActivation = FindGameMain()->GameplayModel() != nullptr;
    });
    // Stops at the same three conditions as Start: started, failed, or 50000 frames run.
    for (int i = 0; i < 50000 && !GameLauncher::IsGameStarted() && !GameLauncher::HasFailed(); ++i) {
        GameMain* gameMain = FindGameMain();
        // The bus and the dispatcher are resolved only once the core model exists. The flag keeps
        // this to one frame: subscribing again in each frame would record a single announcement
        // many times and break the check for exactly one.
        if (!subscribed && gameMain != nullptr && gameMain->CoreModel() != nullptr) {
            subscribed = true;
            auto& bus = Game::Services::SL::Resolve<Game::Signals::ISignalBus>();
            // While only the core systems exist, GameMain drives them each frame.
            Game::Services::SL::Resolve<Game::Dispatch::IMainThreadDispatcher>().EnqueForNextUpdate(
                [&] { dispatchedBeforeGameplay = FindGameMain()->GameplayModel() == nullptr; });
            // Counts only updates sent before the gameplay model exists, which shows that the bus
            // is already being driven at that stage.
            bus.Subscribe<Game::Signals::UpdateSignals::Update>([&](const Game::Signals::UpdateSignals::Update&) {
                if (FindGameMain()->GameplayModel() == nullptr) ++coreOnlyFrames;
            });
            bus.Subscribe<Game::Signals::UpdateSignals::LateUpdate>(
                [&](const Game::Signals::UpdateSignals::LateUpdate&) { ++lateUpdates; });
            bus.Subscribe<Game::Signals::UpdateSignals::FixedUpdate>(
                [&](const Game::Signals::UpdateSignals::FixedUpdate&) { ++fixedUpdates; });
            bus.Subscribe<Game::Signals::SceneSignals::ChangeFinished>(
                [&](const Game::Signals::SceneSignals::ChangeFinished& signal) {
                    Engine::SceneObject* preloader = Engine::SceneManager::PersistentScene().FindRoot("GamePreloader");
                    const float y = preloader->Find("Curtains")->GetTransform().Position().y;
                    announcements.push_back({signal.SceneType, y});
                });
        }
        RunFrame();
    }
    // Two more seconds: the announcement must not come again.
    for (int i = 0; i < 120; ++i) RunFrame();

    ASSERT_FALSE(GameLauncher::HasFailed()) << GameLauncher::FailureText() << AllLines();
    ASSERT_TRUE(GameLauncher::IsGameStarted()) << AllLines();
    // Fatal, because the lines below read the first element.
    ASSERT_EQ(announcements.size(), 1u) << "ChangeFinished must fire exactly once";
    EXPECT_EQ(announcements[0].scene, Models::SceneType::Main);
    EXPECT_FLOAT_EQ(announcements[0].curtainsY, 500.0f);
    EXPECT_EQ(activeAtActivation, "Main");
    EXPECT_FALSE(gameplayReadyAtActivation) << "the gameplay set-up waits for the scene and the assets";
    EXPECT_EQ(Engine::SceneManager::PersistentScene().FindRoot("GamePreloader"), nullptr);
    ASSERT_NE(FindGameMain(), nullptr);
    EXPECT_NE(FindGameMain()->GameplayModel(), nullptr);
    EXPECT_TRUE(dispatchedBeforeGameplay);
    EXPECT_GT(coreOnlyFrames, 0);
    EXPECT_GT(lateUpdates, 0);
    EXPECT_GT(fixedUpdates, 0);

    // The steps of the preloader in their order; the probe and the config
    // answer side by side, both before the core set-up.
    const std::vector<std::string> ordered{
        "[SocialSdkInitializer] Social SDK initialized",
        "[AttributionClient] Start",
        "[RemoteConfigController] Init start",
        "[ProfileController] Set profile version: 0, session: 1",
        "[GamePreloader] Core systems set-up done",
        "[GamePreloader] Gameplay assets loaded",
        "[GamePreloader] Scene Main loaded",
        "[GamePreloader] Gameplay systems set-up done",
        "[GamePreloader] Scene Main is ready",
    };
    // Starting at -1 lets the first text match at index 0, while a text that is missing also gives
    // -1 and so fails the strict comparison. Other lines may stand between the listed ones.
    long long previous = -1;
    for (const std::string& text : ordered) {
        const long long index = IndexOf(text);
        ASSERT_GT(index, previous) << text << "\n" << AllLines();
        previous = index;
    }
    const long long coreSetUp = IndexOf("[GamePreloader] Core systems set-up done");
    // Checked on its own because a missing line gives -1, which would satisfy the "less than"
    // below. The closed port makes the probe report a lost connection, and the start-up still goes
    // on.
    EXPECT_GE(IndexOf("[InternetConnectionChecker] Disconnected"), 0);
    EXPECT_LT(IndexOf("[InternetConnectionChecker] Disconnected"), coreSetUp);
    EXPECT_LT(IndexOf("[RemoteConfigController] Init complete True"), coreSetUp);
    // 0.3 s of settling and 1 s of curtains at 60 frames per second.
    EXPECT_GE(FrameOf("Scene Main is ready") - FrameOf("Gameplay systems set-up done"), 78);
}

TEST_F(StartupSequence, ASecondRunOnTheSameDataCountsSessionAndVersionOnFromTheSavedProfile) {
    const std::string profileDir = DataDir() + "/profile";
    for (int run = 1; run <= 2; ++run) {
        // The reset ends the first game, and UseContent points the platform at the same data
        // directory again, where the first run's profile lies. The recorded log is not cleared
        // between the runs, so the checks read the saved files instead.
        if (run == 2) {
            GameLauncher::ResetForTests();
            UseContent(TestSupport::SourceDir() + "/content");
        }
        Start();
        ASSERT_TRUE(GameLauncher::IsGameStarted()) << GameLauncher::FailureText() << AllLines();
        for (int i = 0; i < 60; ++i) RunFrame();
        // The pause has to come before the files are read, as it makes the game save its profile.
        Engine::FrameLoop::DeliverPause(true);

        const std::string main = TestSupport::ReadFile(profileDir + "/profile.json");
        EXPECT_EQ(main, TestSupport::ReadFile(profileDir + "/backup.json"));
        const auto profile = nlohmann::json::parse(main);
        // In the first run the profile starts at version 0 and session 1, and the save raises the
        // version to 1. The second run has to end at 2 for both, so a further version step within
        // a run would fail here.
        EXPECT_EQ(profile.at("Version").get<long long>(), run);
        EXPECT_EQ(profile.at("SessionNumber").get<int>(), run);
        EXPECT_TRUE(profile.at("Profile").contains("Resources")) << main;
    }
}

}  // namespace
}  // namespace StartupTests
