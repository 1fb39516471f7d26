/*
 * Drives the static frame loop by hand and checks phase order, fixed stepping, the clocks and the
 * headless backend. RunFrame takes the frame's length and the current real time, so no test
 * depends on the wall clock. Loop, clock and handler list are process-wide, so the fixture resets
 * the loop around each test and removes the handlers it was told about. Tests register lambdas for
 * a phase, run frames, then compare a journal or counters with values worked out by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/HeadlessBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/LifecycleProbe.h"
#include "engine/time/Time.h"

namespace {

using Engine::FrameLoop;
using Engine::FramePhase;
using Engine::SceneObject;
using Engine::Time;
using EngineTests::LifecycleProbe;
using ::testing::ElementsAre;

// Handlers outlive ResetForTests, so each test removes the ones it added.
class FrameLoopTest : public ::testing::Test {
protected:
    // Time scale, frame count and clocks live in static state, so a test must not start from what
    // the previous one left.
    void SetUp() override { FrameLoop::ResetForTests(); }
    // Runs after the test body has returned, when locals captured by reference in its handlers are
    // already gone. The handlers must therefore go before another frame can run.
    void TearDown() override {
        for (int token : _tokens) FrameLoop::RemoveHandler(token);
        FrameLoop::ResetForTests();
    }
    // Every token handed in here is removed in TearDown. A handler that removes itself during the
    // test need not be tracked.
    void Track(int token) { _tokens.push_back(token); }

    // A fixture member rather than a local, so handlers that captured this still have a valid
    // journal until they are removed.
    std::vector<std::string> journal;

private:
    std::vector<int> _tokens;
};

// Expects object callbacks and phase handlers in one journal: a.FixedUpdate comes before the
// FixedSteps handler and a.Update before the Update handler.
TEST_F(FrameLoopTest, PhasesRunInTheDocumentedOrder) {
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Input, "Input"},         {FramePhase::FixedSteps, "FixedSteps"},
        {FramePhase::Update, "Update"},       {FramePhase::Routines, "Routines"},
        {FramePhase::Animation, "Animation"}, {FramePhase::LateUpdate, "LateUpdate"},
        {FramePhase::Draw, "Draw"},           {FramePhase::EndOfFrame, "EndOfFrame"},
        {FramePhase::Destroy, "Destroy"}};
    for (const auto& [phase, name] : phases) {
        // The init capture gives each handler its own copy of the phase name.
        Track(FrameLoop::AddHandler(phase, [this, n = std::string(name)] { journal.push_back(n); }));
    }
    SceneObject& object = SceneObject::Create("A");
    auto& probe = object.AddComponent<LifecycleProbe>("a", journal);
    // Destroying during Update only marks the object. OnDisable and OnDestroy follow after
    // EndOfFrame, just before the Destroy handlers.
    probe.onUpdate = [&] { SceneObject::Destroy(object); };
    // The pause is queued, not delivered here: the probe hears it in the next frame, after Input
    // and before its Start.
    FrameLoop::QueuePause(true);
    // Drops whatever creating the object already logged, so the expected list starts with the
    // frame itself.
    journal.clear();

    FrameLoop::RunFrame(0.02f, 0.02);
    EXPECT_THAT(journal, ElementsAre("Input", "a.Pause", "a.Start", "a.FixedUpdate", "FixedSteps", "a.Update",
                                     "Update", "Routines", "Animation", "LateUpdate", "Draw", "EndOfFrame",
                                     "a.OnDisable", "a.OnDestroy", "Destroy"));
}

TEST_F(FrameLoopTest, FixedStepsFollowScaledTime) {
    int steps = 0;
    float stepDelta = 0.0f;
    // Inside a fixed step DeltaTime reads the fixed step length, not the frame's, which is why it
    // is sampled here and not after RunFrame.
    Track(FrameLoop::AddFixedStepListener([&] {
        ++steps;
        stepDelta = Time::DeltaTime();
    }));
    struct Case {
        float scale;
        int frames;
        float delta;
        int expectedSteps;
    };
    // Steps are scaled time over a step of 0.02 s: 4 x 0.05 gives 0.2 s and 10 steps, 3 x 0.02 at
    // double speed gives 0.12 s and 6, scale zero gives none, and 60 frames of 1/60 make one
    // second and 50.
    const Case cases[] = {{1.0f, 4, 0.05f, 10}, {2.0f, 3, 0.02f, 6}, {0.0f, 10, 0.05f, 0}, {1.0f, 60, 1.0f / 60, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " frames " << c.frames);
        // Also drops time left over from the previous case, which could add a step. The listener
        // survives the reset, and the scale has to be set after it.
        FrameLoop::ResetForTests();
        steps = 0;
        Time::SetTimeScale(c.scale);
        for (int i = 0; i < c.frames; ++i) FrameLoop::RunFrame(c.delta, 0.0);
        EXPECT_EQ(steps, c.expectedSteps);
        if (steps > 0) {
            EXPECT_FLOAT_EQ(stepDelta, Time::FixedDeltaTime);
        }
    }
}

// The first frame runs at scale 1 and the second at 0.5, so scaled time is 0.1 + 0.05 = 0.15 while
// unscaled time is 0.2. Real time is simply the second argument of the last RunFrame.
TEST_F(FrameLoopTest, TimeSeparatesScaledAndUnscaledClocks) {
    FrameLoop::RunFrame(0.1f, 5.0);
    Time::SetTimeScale(0.5f);
    FrameLoop::RunFrame(0.1f, 5.1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(Time::TimeSinceStartup(), 0.15, 1e-6);
    EXPECT_NEAR(Time::UnscaledTime(), 0.2, 1e-6);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 5.1);
    EXPECT_EQ(Time::FrameCount(), 2);
    // A negative scale is clamped to zero, so time can stand still but not run backwards.
    Time::SetTimeScale(-3.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(FrameLoopTest, HeadlessBackendStepsTheSimulatedClock) {
    // 50 frames per simulated second make a step of 0.02 s, so ten frames end at 0.2 s.
    Engine::HeadlessBackend backend(50, 0.0);
    ASSERT_TRUE(backend.Init());
    int frames = 0;
    Track(FrameLoop::AddHandler(FramePhase::Update, [&] {
        // Quitting is a request: the tenth frame still counts towards the elapsed time, and the
        // while loop below ends without an eleventh Update.
        if (++frames == 10) FrameLoop::RequestQuit();
    }));
    while (backend.Step()) {
    }
    EXPECT_EQ(frames, 10);
    EXPECT_NEAR(backend.ElapsedSeconds(), 0.2, 1e-6);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.2, 1e-6) << "real time is the simulated clock";
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.02f);
    EXPECT_THROW(Engine::HeadlessBackend(0, 0.0), std::invalid_argument);
}

// Time in the background moves the real clock only; frames keep their step.
TEST_F(FrameLoopTest, HeadlessBackendRealClockMovesOnInTheBackground) {
    Engine::HeadlessBackend backend(50, 1.0);  // real-time speed: the skip must not be waited for
    ASSERT_TRUE(backend.Init());
    backend.Step();
    // Two steps of 0.02 s plus the 290 s skipped give 290.04 on the real clock, while unscaled and
    // elapsed time stay at 0.04.
    backend.AdvanceRealtime(290.0);
    backend.Step();
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 290.04, 1e-6);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.02f);
    EXPECT_NEAR(Time::UnscaledTime(), 0.04, 1e-6);
    EXPECT_NEAR(backend.ElapsedSeconds(), 0.04, 1e-6);
}

TEST_F(FrameLoopTest, HandlersMayBeRemovedWhileRunning) {
    int runs = 0;
    int token = 0;
    // The token is captured by reference because it is assigned only after the lambda exists. By
    // the first run it holds the real value.
    token = FrameLoop::AddHandler(FramePhase::Update, [&] {
        ++runs;
        FrameLoop::RemoveHandler(token);
    });
    int later = 0;
    // Registered behind the handler that removes itself: it must not be skipped in the frame where
    // the list shrinks, hence two runs in two frames.
    Track(FrameLoop::AddHandler(FramePhase::Update, [&] { ++later; }));
    FrameLoop::RunFrame(0.01f, 0.0);
    FrameLoop::RunFrame(0.01f, 0.0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(later, 2);
}

}  // namespace
