/*
 * Checks that a single shared observer passes update, physics, pause, focus and quit signals from
 * the frame loop to its subscribers, and goes on doing so after the loop is reset. Lambdas count
 * or record what arrives while FrameDriver runs the frames.
 */
#include "tools/events/AppEventsObserver.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "tools/support/FrameDriver.h"

namespace {

using Velto::Tools::Events::AppEventsObserver;

class AppEventsObserverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::ResetForTests();
        AppEventsObserver::ResetInstance();
    }
    // Subscribers capture a test's locals by reference and survive a reset of the frame loop
    // alone, as the second test shows, so the observer is reset as well.
    void TearDown() override {
        AppEventsObserver::ResetInstance();
        Engine::FrameLoop::ResetForTests();
    }

    ToolsTests::FrameDriver _frames;
};

TEST_F(AppEventsObserverTest, RelaysFrameAndApplicationEvents) {
    AppEventsObserver& observer = AppEventsObserver::Instance();
    int updates = 0;
    int physicsSteps = 0;
    int quits = 0;
    std::vector<bool> pauses;
    std::vector<bool> focus;
    observer.UpdateEvent.Add([&] { ++updates; });
    observer.PhysicsStepEvent.Add([&] { ++physicsSteps; });
    observer.ApplicationQuitEvent.Add([&] { ++quits; });
    observer.ApplicationPauseEvent.Add([&](bool paused) { pauses.push_back(paused); });
    observer.ApplicationFocusEvent.Add([&](bool hasFocus) { focus.push_back(hasFocus); });

    _frames.Run(3, 0.1f);
    EXPECT_EQ(updates, 3);
    // The number of steps depends on the physics step length, which is not set here, so just a
    // lower bound is checked.
    EXPECT_GT(physicsSteps, 0);

    // Queued signals are delivered by running a frame; the opposite values go into the next frame
    // to check their order.
    Engine::FrameLoop::QueuePause(true);
    Engine::FrameLoop::QueueFocus(false);
    _frames.Run(1);
    Engine::FrameLoop::QueuePause(false);
    Engine::FrameLoop::QueueFocus(true);
    Engine::FrameLoop::QueueQuit();
    _frames.Run(1);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(quits, 1);
}

TEST_F(AppEventsObserverTest, HelperIsHiddenPersistentAndComesBackAfterAReset) {
    AppEventsObserver& observer = AppEventsObserver::Instance();
    int updates = 0;
    observer.UpdateEvent.Add([&] { ++updates; });
    _frames.Run(1);
    ASSERT_EQ(updates, 1);

    Engine::FrameLoop::ResetForTests();  // destroys every scene, the helper's too
    EXPECT_EQ(&AppEventsObserver::Instance(), &observer);
    // The subscription made before the reset still counts, so 1 + 2 frames give 3.
    _frames.Run(2);
    EXPECT_EQ(updates, 3);
}

}  // namespace
