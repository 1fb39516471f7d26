/*
 * Steps frames by hand and checks when routine callbacks fire: on scaled or real time, until
 * stopped, and after the runner is destroyed. It also covers waiting for a task inside a routine
 * and the once-a-second pulse. The runner, scheduler and pulse are static and outlast a test, so
 * the fixture resets them before and after each one.
 */
#include "tools/routines/RoutineRunner.h"

#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "tools/routines/TaskRoutineExtensions.h"
#include "tools/support/FrameDriver.h"
#include "tools/time/SecondsPulse.h"

namespace {

using Velto::Tools::Routines::RoutineRunner;
using Velto::Tools::Routines::TaskRoutineExtensions;
using Velto::Tools::Time::SecondsPulse;

class RoutineRunnerTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        // One test sets the scale to 0. Restoring it here works even if that test stops early, and
        // keeps scaled time from standing still in later ones.
        Engine::Time::SetTimeScale(1.0f);
        Reset();
    }
    static void Reset() {
        SecondsPulse::Reset();
        Engine::FrameLoop::ResetForTests();
        // Frees the frames of routines whose runner the reset destroyed.
        Engine::RoutineScheduler::ResetForTests();
        // Has to follow the loop reset, which destroys the runner: a destroyed runner refuses new
        // routines until its state is cleared.
        RoutineRunner::ResetForTests();
    }

    // GoogleTest builds a new fixture for each test, so this clock starts at 0 every time.
    ToolsTests::FrameDriver _frames;
};

TEST_F(RoutineRunnerTest, WaitCallsOnceAfterTheDelay) {
    int calls = 0;
    const auto handle = RoutineRunner::WaitForSeconds(0.5f, [&] { ++calls; });
    ASSERT_TRUE(handle);
    // Nothing in the test creates the runner; the first wait does.
    ASSERT_NE(RoutineRunner::Instance(), nullptr);
    EXPECT_TRUE(RoutineRunner::Instance()->GetSceneObject().IsPersistent());
    // Steps of 0.25 are exact in binary floating point, so two of them make exactly 0.5.
    _frames.Run(1, 0.25f);
    EXPECT_EQ(calls, 0);
    _frames.Run(1, 0.25f);
    EXPECT_EQ(calls, 1);
    _frames.Run(4, 0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Engine::RoutineScheduler::IsRunning(handle));
}

TEST_F(RoutineRunnerTest, ScaledAndRealTimeWaitsDiffer) {
    // At scale 0 scaled time stands still, while real time still advances with the frames.
    Engine::Time::SetTimeScale(0.0f);
    int scaled = 0;
    int real = 0;
    RoutineRunner::WaitForSeconds(0.5f, [&] { ++scaled; });
    RoutineRunner::WaitForSecondsRealtime(0.5f, [&] { ++real; });
    RoutineRunner::RepeatEverySecondsRealtime(0.5f, [&] { ++real; });
    _frames.Run(4, 0.25f);
    EXPECT_EQ(scaled, 0);
    // Four frames make 1.0 s: the wait fires at 0.5, the repeat at 0.5 and 1.0.
    EXPECT_EQ(real, 3) << "one wait plus two repeats in one real second";
}

TEST_F(RoutineRunnerTest, RepeatRunsUntilStopped) {
    int calls = 0;
    const auto handle = RoutineRunner::RepeatEverySeconds(0.5f, [&] { ++calls; });
    _frames.Run(8, 0.25f);
    // Eight frames make 2.0 s, with calls at 0.5, 1.0, 1.5 and 2.0.
    EXPECT_EQ(calls, 4);
    RoutineRunner::Stop(handle);
    _frames.Run(8, 0.25f);
    EXPECT_EQ(calls, 4);
}

TEST_F(RoutineRunnerTest, NothingStartsOnceTheRunnerIsDestroyed) {
    int calls = 0;
    RoutineRunner::WaitForSeconds(0.25f, [&] { ++calls; });
    Engine::SceneObject::DestroyImmediate(RoutineRunner::Instance()->GetSceneObject());
    EXPECT_TRUE(RoutineRunner::IsDestroyed());

    // An empty handle is expected, not a replacement runner.
    EXPECT_FALSE(RoutineRunner::WaitForSeconds(0.25f, [&] { ++calls; }));
    EXPECT_FALSE(RoutineRunner::RepeatEverySeconds(0.25f, [&] { ++calls; }));
    _frames.Run(4, 0.25f);
    EXPECT_EQ(calls, 0) << "routines stop with the runner";
}

TEST_F(RoutineRunnerTest, TaskRoutineWaitsUntilTheTaskEndsInAnyWay) {
    Engine::TaskCompletionSource<int> completed;
    Engine::TaskCompletionSource<void> faulted;
    Engine::TaskCompletionSource<void> cancelled;
    // The braces deduce a std::initializer_list whose backing array lives as long as waits, so the
    // pointers stay valid in both loops.
    const auto waits = {TaskRoutineExtensions::ToRoutine(completed.GetTask()),
                        TaskRoutineExtensions::ToRoutine(faulted.GetTask()),
                        TaskRoutineExtensions::ToRoutine(cancelled.GetTask())};
    for (const auto& wait : waits) {
        EXPECT_TRUE(wait->keepWaiting());
    }
    completed.SetResult(3);
    faulted.SetError("no network");
    cancelled.SetCanceled();
    for (const auto& wait : waits) {
        EXPECT_FALSE(wait->keepWaiting());
    }
}

TEST_F(RoutineRunnerTest, RoutineAwaitingATaskRoutineResumesAfterTheTask) {
    Engine::TaskCompletionSource<void> source;
    bool resumed = false;
    // The lambda captures nothing on purpose of lifetime: captures live in the lambda object,
    // while parameters are kept in the coroutine frame. The flag reference still needs resumed to
    // outlive the routine.
    auto body = [](std::shared_ptr<Velto::Tools::Routines::TaskRoutine> wait, bool& flag) -> Engine::Routine {
        co_await wait;
        flag = true;
    };
    ASSERT_TRUE(RoutineRunner::Start(body(TaskRoutineExtensions::ToRoutine(source.GetTask()), resumed)));
    _frames.Run(3);
    EXPECT_FALSE(resumed);
    source.SetResult();
    _frames.Run(1);
    EXPECT_TRUE(resumed);
}

TEST_F(RoutineRunnerTest, SecondsPulseRunsWhileItHasCallbacks) {
    int calls = 0;
    const SecondsPulse::Callback callback([&] { ++calls; });
    SecondsPulse::RegisterRepeatCallback(callback);
    // If the equal callback were added twice, two seconds would give 4 calls instead of 2.
    SecondsPulse::RegisterRepeatCallback(callback);
    EXPECT_TRUE(SecondsPulse::IsRunning());
    _frames.Run(8, 0.25f);
    EXPECT_EQ(calls, 2) << "once a second, an equal callback counted once";

    SecondsPulse::UnregisterRepeatCallback(callback);
    EXPECT_FALSE(SecondsPulse::IsRunning());
    _frames.Run(8, 0.25f);
    EXPECT_EQ(calls, 2);
}

}  // namespace
