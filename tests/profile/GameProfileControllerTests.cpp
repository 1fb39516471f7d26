/*
 * Raises window-state and application-pause events and checks when a game-level controller writes
 * the profile to disk. Both events live outside the fixture, one as a static member of
 * WindowsManager and one on the AppEventsObserver singleton, so a handler that outlived its test
 * would also hear the events of later tests. Init has to run before an event can lead to a save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <typeindex>

#include "profile/controller/ProfileController.h"
#include "profile/game/GameProfileController.h"
#include "tools/events/AppEventsObserver.h"
#include "ui/windows/WindowsManager.h"
#include "ProfileTestSupport.h"
#include "TestRecords.h"

namespace ProfileTests {
namespace {

using Velto::Profile::ProfileController;
using Velto::Tools::Events::AppEventsObserver;
using Velto::Windows::WindowState;
using Velto::Windows::WindowsManager;

struct UpgradesWindow {};

class GameProfileControllerTest : public testing::Test {
protected:
    bool Saved() const { return std::filesystem::exists(dir.MainFile()) && std::filesystem::exists(dir.BackupFile()); }

    // Declaration order matters: game is built on controller and must follow it. Destruction runs
    // in reverse, so game goes first, while controller, the log and the directory still exist.
    TempDataDirectory dir;
    LogCapture log;
    ProfileController controller;
    Game::GameProfileController game{controller};
};

TEST_F(GameProfileControllerTest, NothingIsSavedBeforeInit) {
    EXPECT_TRUE(game.Enabled());
    EXPECT_FALSE(game.SaveAllowed());
    // Neither a direct Save nor a Closed event may touch the disk before Init, although Enabled is
    // already true.
    game.Save();
    WindowsManager::WindowStateChangedEvent.Invoke(typeid(UpgradesWindow), WindowState::Closed);
    EXPECT_FALSE(std::filesystem::exists(dir.MainFile()));
}

TEST_F(GameProfileControllerTest, OnlyAClosedWindowSaves) {
    game.Init();
    game.Start();
    for (const WindowState state :
         {WindowState::Opening, WindowState::Opened, WindowState::ReOpening, WindowState::Closing}) {
        WindowsManager::WindowStateChangedEvent.Invoke(typeid(UpgradesWindow), state);
        EXPECT_FALSE(Saved()) << static_cast<int>(state);
    }
    WindowsManager::WindowStateChangedEvent.Invoke(typeid(UpgradesWindow), WindowState::Closed);
    EXPECT_TRUE(Saved());
    // A save raises the version from 0 to 1, so 1 also proves that Closed saved exactly once.
    EXPECT_EQ(controller.ProfileData()->Version, 1);
}

TEST_F(GameProfileControllerTest, PausingSavesAndResumingDoesNot) {
    game.Init();
    AppEventsObserver::Instance().ApplicationPauseEvent.Invoke(false);
    EXPECT_FALSE(Saved());
    AppEventsObserver::Instance().ApplicationPauseEvent.Invoke(true);
    EXPECT_TRUE(Saved());
    AppEventsObserver::Instance().ApplicationPauseEvent.Invoke(false);
    EXPECT_EQ(controller.ProfileData()->Version, 1);
}

TEST_F(GameProfileControllerTest, ManagersCreatedAfterStartGetTheirSectionAndStart) {
    game.Init();
    game.Start();
    auto stage = game.CreateProfileManager<StageManager>();
    ASSERT_NE(stage->Profile(), nullptr);
    EXPECT_EQ(stage->StartCount, 1);
}

TEST(GameProfileControllerLifetimeTest, DestroyedControllerNoLongerSaves) {
    TempDataDirectory dir;
    LogCapture log;
    ProfileController controller;
    {
        // The inner scope destroys game while controller lives on, so a surviving handler would
        // still have something to save.
        Game::GameProfileController game(controller);
        game.Init();
    }
    WindowsManager::WindowStateChangedEvent.Invoke(typeid(UpgradesWindow), WindowState::Closed);
    AppEventsObserver::Instance().ApplicationPauseEvent.Invoke(true);
    EXPECT_FALSE(std::filesystem::exists(dir.MainFile()));
}

}  // namespace
}  // namespace ProfileTests
