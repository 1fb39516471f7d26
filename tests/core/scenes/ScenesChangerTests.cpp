/*
 * Drives scene changes through the real scene manager and frame loop, frame by frame. A change is
 * requested with GotoScene, which blocks input and sends out a start action; loading begins when
 * that action is called, and a later frame completes it. The fixture keeps the start actions and
 * logs the started and finished signals, so each test chooses when to give permission and then
 * checks the order of events. The bus and blocker must be registered before a changer is used,
 * because it takes no arguments and reaches them through the locator.
 */
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/input/IInteractiveBlocker.h"
#include "core/scenes/ScenesChanger.h"
#include "core/services/ScopedServiceLocator.h"
#include "core/signals/SceneSignals.h"
#include "core/signals/SignalBus.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tools/support/LogCapture.h"

namespace {

using Game::Scenes::ScenesChanger;
using Game::Signals::SceneSignals;
using Models::SceneType;

// Keeps the owners themselves and not just a flag, so a test can check who holds the block. As a
// set it counts a repeated Block by the same owner once, and one Unblock releases it.
class RecordingBlocker final : public Game::Interactive::IInteractiveBlocker {
public:
    void Block(const void* blocker) override { blockers.insert(blocker); }
    void Unblock(const void* blocker) override { blockers.erase(blocker); }
    bool IsBlocked() const override { return !blockers.empty(); }
    std::set<const void*> blockers;
};

class ScenesChangerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Frame loop and scene manager are process-wide, so each test starts from a reset loop and
        // TearDown resets it again.
        Engine::FrameLoop::ResetForTests();
        // Without the variable the fixture path is relative to the working directory, so the tests
        // must then run from the source root.
        const char* source = std::getenv("BISTRO_SOURCE_DIR");
        Engine::SceneManager::SetScenesDirectory(std::string(source != nullptr ? source : ".") +
                                                 "/tests/core/fixtures/scenechanger");
        // This scene has to exist before a changer is made: the first test expects a new changer
        // to report Preloader as active at once.
        Engine::SceneManager::CreateScene("Preloader");
        _locator.Locator().Register<Game::Signals::ISignalBus>(&_bus);
        _locator.Locator().Register<Game::Interactive::IInteractiveBlocker>(&_blocker);
        // The action is stored and not called, which leaves the change waiting until the test
        // invokes it.
        _bus.Subscribe<SceneSignals::ChangeNeedToBeStarted>(
            [this](const SceneSignals::ChangeNeedToBeStarted& s) { _startActions.push_back(s.StartChangeAction); });
        _bus.Subscribe<SceneSignals::ChangeStarted>(
            [this](const SceneSignals::ChangeStarted& s) { _events.push_back("started " + Name(s.SceneType)); });
        _bus.Subscribe<SceneSignals::ChangeFinished>(
            [this](const SceneSignals::ChangeFinished& s) { _events.push_back("finished " + Name(s.SceneType)); });
    }
    void TearDown() override {
        Engine::SceneManager::SetScenesDirectory("");
        Engine::FrameLoop::ResetForTests();
    }

    static std::string Name(SceneType type) { return std::string(Models::ToString(type)); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock lives in the fixture, so time keeps rising across separate calls within a
            // test.
            _now += 0.016;
            Engine::FrameLoop::RunFrame(0.016f, _now);
        }
    }
    // Covers only the three scene types listed here; a scene such as "Other" does not count.
    bool NoSceneActive(const ScenesChanger& changer) const {
        for (SceneType type : {SceneType::Preloader, SceneType::Initialization, SceneType::Main}) {
            if (changer.IsSceneActive(type)) return false;
        }
        return true;
    }

    Game::Services::ScopedServiceLocator _locator;
    Game::Signals::SignalBus _bus;
    RecordingBlocker _blocker;
    std::vector<Velto::Tools::Delegate<void()>> _startActions;
    std::vector<std::string> _events;
    double _now = 0.0;
};

TEST_F(ScenesChangerTest, ChangeWaitsForPermissionThenLoadsAndReports) {
    ScenesChanger changer;
    EXPECT_TRUE(changer.IsSceneActive(SceneType::Preloader));
    ToolsTests::LogCapture log;
    changer.GotoScene(SceneType::Main, false);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "[ScenesChanger] Go to Main");
    // The changer uses its own address as the owner key of the block.
    EXPECT_TRUE(_blocker.blockers.contains(&changer));
    ASSERT_EQ(_startActions.size(), 1u);
    EXPECT_TRUE(changer.IsLoading());
    // The target already counts as loading while the change still waits for permission.
    EXPECT_TRUE(changer.IsSceneLoading(SceneType::Main));
    EXPECT_FALSE(changer.IsSceneLoading(SceneType::Initialization));

    // Nothing loads before a listener allows it.
    Frames(5);
    EXPECT_EQ(changer.CurrentChangeOperation(), nullptr);
    EXPECT_TRUE(NoSceneActive(changer));
    EXPECT_TRUE(_events.empty());

    _startActions[0]();
    EXPECT_EQ(_events, std::vector<std::string>{"started Main"});
    // The limit of 20 frames keeps a load that never completes from hanging the test; the checks
    // after the loop fail instead.
    for (int i = 0; i < 20 && changer.IsLoading(); ++i) {
        // While a change is under way neither the old nor the new scene counts as active.
        EXPECT_TRUE(NoSceneActive(changer));
        Frames(1);
    }
    EXPECT_EQ(_events, (std::vector<std::string>{"started Main", "finished Main"}));
    EXPECT_FALSE(changer.IsLoading());
    EXPECT_EQ(changer.CurrentChangeOperation(), nullptr);
    EXPECT_TRUE(_blocker.blockers.empty());
    EXPECT_TRUE(changer.IsSceneActive(SceneType::Main));
    EXPECT_FALSE(changer.IsSceneLoading(SceneType::Main));
}

TEST_F(ScenesChangerTest, RequestsDuringAChangeAreIgnoredUnlessForcedElsewhere) {
    ScenesChanger changer;
    ToolsTests::LogCapture log;
    changer.GotoScene(SceneType::Main, false);
    // None of these three requests gets through: Main is already the target, even when forced, and
    // Initialization is not forced. One log line and one start action remain.
    changer.GotoScene(SceneType::Main, false);
    changer.GotoScene(SceneType::Main, true);
    changer.GotoScene(SceneType::Initialization, false);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(_startActions.size(), 1u);
    EXPECT_TRUE(changer.IsSceneLoading(SceneType::Main));

    // A forced change to another scene abandons the first one.
    _startActions[0]();
    Frames(1);
    changer.GotoScene(SceneType::Initialization, true);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[1].text, "[ScenesChanger] Go to Initialization");
    ASSERT_EQ(_startActions.size(), 2u);
    _startActions[1]();
    for (int i = 0; i < 20 && changer.IsLoading(); ++i) Frames(1);
    // Extra frames give the abandoned load time to complete. Its "finished Main" must still not
    // appear, and the blocker must end up empty although two changes were begun.
    Frames(10);
    EXPECT_EQ(_events,
              (std::vector<std::string>{"started Main", "started Initialization", "finished Initialization"}));
    EXPECT_TRUE(changer.IsSceneActive(SceneType::Initialization));
    EXPECT_TRUE(_blocker.blockers.empty());
}

TEST_F(ScenesChangerTest, LoadsStartedByOthersAreNotReportedAsChanges) {
    ScenesChanger changer;
    // Goes straight to the scene manager, past the changer. The active scene does change, but no
    // signal may follow from it.
    Engine::SceneManager::LoadSceneAsync("Other");
    Frames(10);
    ASSERT_EQ(Engine::SceneManager::ActiveScene().Name(), "Other");
    EXPECT_TRUE(_events.empty());
    EXPECT_FALSE(changer.IsLoading());

    // Going back to the first scene works too.
    changer.GotoScene(SceneType::Preloader, false);
    ASSERT_EQ(_startActions.size(), 1u);
    _startActions[0]();
    // The changer must still follow its own load after one it did not start.
    for (int i = 0; i < 20 && changer.IsLoading(); ++i) Frames(1);
    EXPECT_TRUE(changer.IsSceneActive(SceneType::Preloader));
}

}  // namespace
