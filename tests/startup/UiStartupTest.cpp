/*
 * Starts the game through the startup harness and checks the UI side of it: input blocking during
 * start-up, what the gameplay set-up leaves on its model, and when the profile files are written.
 * Each test calls Start and stops if GameLauncher does not report a started game, because the
 * later lookups dereference GameMain and its models.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/input/IInteractiveBlocker.h"
#include "core/services/SL.h"
#include "core/signals/ISignalBus.h"
#include "core/signals/WindowSignals.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "screens/upgrades/UpgradesWindow.h"
#include "startup/GameLauncher.h"
#include "startup/GameMain.h"
#include "StartupHarness.h"
#include "ui/windows/WindowsManager.h"

namespace StartupTests {
namespace {

using Game::GameLauncher;
using Velto::Windows::WindowsManager;

// Looks the object up afresh on each call and gives null while the root object or its component is
// absent, so the callback passed to Start can call it early.
Game::GameMain* FindGameMain() {
    Engine::SceneObject* object = Engine::SceneManager::PersistentScene().FindRoot("GameMain");
    return object != nullptr ? object->GetComponent<Game::GameMain>() : nullptr;
}

class UiStartup : public StartupHarness {
protected:
    // One file without the other counts as false.
    bool ProfileFilesExist() const {
        return std::filesystem::exists(DataDir() + "/profile/profile.json") &&
               std::filesystem::exists(DataDir() + "/profile/backup.json");
    }
};

TEST_F(UiStartup, InputIsBlockedFromTheCoreSetUpUntilTheSceneIsReady) {
    bool sawBlockedAfterCoreSetUp = false;
    Start([&] {
        Game::GameMain* gameMain = FindGameMain();
        // Samples count only between the core model appearing and the game being started. The flag
        // is sticky, so one blocked sample in that span is enough.
        if (gameMain != nullptr && gameMain->CoreModel() != nullptr && !GameLauncher::IsGameStarted()) {
            sawBlockedAfterCoreSetUp = sawBlockedAfterCoreSetUp || gameMain->CoreModel()->InteractiveBlocker->IsBlocked();
        }
    });
    ASSERT_TRUE(GameLauncher::IsGameStarted()) << GameLauncher::FailureText() << AllLines();
    EXPECT_TRUE(sawBlockedAfterCoreSetUp);
    auto& blocker = Game::Services::SL::Resolve<Game::Interactive::IInteractiveBlocker>();
    // Compares addresses: the service locator must hand out the very blocker the core model holds,
    // not another that happens to be unblocked.
    EXPECT_EQ(&blocker, FindGameMain()->CoreModel()->InteractiveBlocker.get());
    EXPECT_FALSE(blocker.IsBlocked());
}

TEST_F(UiStartup, TheGameplaySetUpMakesTheWindowsManagerObserversAndHud) {
    Start();
    ASSERT_TRUE(GameLauncher::IsGameStarted()) << GameLauncher::FailureText() << AllLines();
    Game::GameplaySystemsModel* model = FindGameMain()->GameplayModel();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->WindowsManager);
    EXPECT_EQ(model->WindowsManager.Get(), WindowsManager::Instance());
    EXPECT_TRUE(model->WindowsManager->GetSceneObject().IsPersistent());
    EXPECT_TRUE(model->WindowsManager->IsQueueAllowed());
    ASSERT_NE(model->WindowOpenObservers, nullptr);
    EXPECT_EQ(model->WindowOpenObservers->Observers.size(), 2u);
    EXPECT_NE(model->WindowsQueueObserver, nullptr);
    EXPECT_NE(model->HudSystem, nullptr);
}

TEST_F(UiStartup, ClosingAWindowWritesBothProfileFilesAndOpeningOneDoesNot) {
    Start();
    ASSERT_TRUE(GameLauncher::IsGameStarted()) << GameLauncher::FailureText() << AllLines();
    // Clears what start-up may have written, so files found below can only come from the later
    // steps.
    std::filesystem::remove_all(DataDir() + "/profile");
    Game::Services::SL::Resolve<Game::Signals::ISignalBus>().Fire(
        Game::Signals::WindowSignals::Open(Models::WindowType::Upgrade));
    RunSeconds(1.0f);
    ASSERT_TRUE(WindowsManager::Instance()->IsOpened<Game::Ui::Upgrades::UpgradesWindow>());
    EXPECT_FALSE(ProfileFilesExist());
    WindowsManager::Instance()->CloseAll();
    // At 0.2 seconds the pair must still be missing and at 0.5 in total it must be there, so the
    // write waits for the closing to finish.
    RunSeconds(0.2f);
    EXPECT_FALSE(ProfileFilesExist()) << "not before the window has closed";
    RunSeconds(0.3f);
    EXPECT_TRUE(ProfileFilesExist());
}

}  // namespace
}  // namespace StartupTests
