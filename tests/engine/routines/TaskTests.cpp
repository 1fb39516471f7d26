/*
 * Checks how tasks end and how that end reaches whoever depends on them. Tests end a task by hand
 * through its completion source. A coroutine that awaits the task goes on only in the next frame's
 * poll, so those tests step a FrameStepper, while OnCompleted callbacks and WhenAll react inside
 * the ending call and need no frame. Results, errors and cancellation all pass along these two
 * paths.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/routines/FrameStepper.h"
#include "engine/routines/Task.h"
#include "engine/routines/Waits.h"
#include "engine/routines/WhenAll.h"
#include "engine/time/Time.h"
#include "support/CaseName.h"

namespace {

using Engine::Task;
using Engine::TaskCompletionSource;
using Engine::TaskStatus;
using Engine::WhenAll;
using EngineTests::FrameStepper;

// Takes the task by value so that the coroutine frame keeps its own handle while suspended. The
// long chain test relies on this, since it overwrites the variable it passes in.
Task<int> PlusOne(Task<int> input) {
    const int value = co_await input;
    co_return value + 1;
}

TEST(TaskTest, ACoroutineResumesFromTheFramePollNotInsideTheCompletingCall) {
    FrameStepper frames;
    TaskCompletionSource<int> source;
    Task<int> result = PlusOne(source.GetTask());
    source.SetResult(41);
    // The input already has its result here, but the coroutine has not yet been resumed to use it.
    EXPECT_FALSE(result.IsCompleted());
    frames.Step(0.1f);
    ASSERT_TRUE(result.IsCompletedSuccessfully());
    EXPECT_EQ(result.Result(), 42);
}

TEST(TaskTest, FaultsAndCancellationPassThroughAwaits) {
    FrameStepper frames;
    TaskCompletionSource<int> failing;
    TaskCompletionSource<int> cancelled;
    Task<int> faulted = PlusOne(failing.GetTask());
    Task<int> dropped = PlusOne(cancelled.GetTask());
    failing.SetError("no connection");
    cancelled.SetCanceled();
    frames.Step(0.1f);
    EXPECT_EQ(faulted.Status(), TaskStatus::Faulted);
    EXPECT_EQ(faulted.ErrorText(), "no connection");
    // Result rethrows how the task ended: a fault as runtime_error, a cancellation as
    // TaskCanceledError, so a caller can tell them apart.
    EXPECT_THROW(faulted.Result(), std::runtime_error);
    EXPECT_EQ(dropped.Status(), TaskStatus::Cancelled);
    EXPECT_THROW(dropped.Result(), Engine::TaskCanceledError);
}

TEST(TaskTest, ALongChainOfAwaitsEndsWithoutDeepRecursion) {
    FrameStepper frames;
    TaskCompletionSource<int> source;
    Task<int> last = source.GetTask();
    // If each link resumed the next from within its own call, 100000 links would nest that deep
    // and could exhaust the stack. Starting from 0, each link adds one, so the final result equals
    // the length.
    constexpr int Length = 100000;
    for (int i = 0; i < Length; ++i) last = PlusOne(last);
    source.SetResult(0);
    // A single frame must work through the whole chain, not one link per frame.
    frames.Step(0.1f);
    ASSERT_TRUE(last.IsCompletedSuccessfully());
    EXPECT_EQ(last.Result(), Length);
}

Task<void> WaitsScaledSeconds(float seconds, std::int64_t* resumedAt) {
    co_await Engine::WaitForSeconds{seconds};
    *resumedAt = Engine::Time::FrameCount();
}

TEST(TaskTest, ACoroutineCanWaitForFrameTime) {
    FrameStepper frames;
    std::int64_t resumedAt = -1;
    Task<void> task = WaitsScaledSeconds(0.3f, &resumedAt);
    // After two frames 0.2 s have passed, so the 0.3 s wait is still open. The third frame closes
    // it.
    frames.Steps(2, 0.1f);
    EXPECT_FALSE(task.IsCompleted());
    frames.Step(0.1f);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(resumedAt, 3);
}

TEST(TaskTest, ASourceEndsOnceAndLateCallbacksRunAtOnce) {
    TaskCompletionSource<std::string> source;
    std::vector<std::string> seen;
    // No frame is stepped in this test, so this callback has to run inside SetResult.
    source.GetTask().OnCompleted([&] { seen.push_back("early"); });
    source.SetResult("done");
    // A second ending throws from the Set form and returns false from the Try form. Neither
    // changes the stored result, which is read again below.
    EXPECT_THROW(source.SetError("again"), std::logic_error);
    EXPECT_FALSE(source.TrySetCanceled());
    source.GetTask().OnCompleted([&] { seen.push_back("late"); });
    EXPECT_THAT(seen, ::testing::ElementsAre("early", "late"));
    EXPECT_EQ(source.GetTask().Result(), "done");
    // Reading a task that is still running throws instead of blocking.
    EXPECT_THROW(TaskCompletionSource<int>().GetTask().Result(), std::logic_error) << "still running";
}

struct WhenAllCase {
    const char* name;
    std::vector<TaskStatus> endings;  // in the order the inputs end
    // A fault outranks a cancellation, which outranks completion, whatever the order of the
    // endings.
    TaskStatus expected;
};
void PrintTo(const WhenAllCase& c, std::ostream* os) { *os << c.name; }

class WhenAllTest : public ::testing::TestWithParam<WhenAllCase> {};

TEST_P(WhenAllTest, EndsAfterTheLastInputWithTheWorstOutcome) {
    const auto& endings = GetParam().endings;
    std::vector<TaskCompletionSource<void>> sources(endings.size());
    std::vector<Task<void>> tasks;
    for (const auto& source : sources) tasks.push_back(source.GetTask());
    Task<void> all = WhenAll(tasks);
    for (std::size_t i = 0; i < endings.size(); ++i) {
        // Checked before each ending, so an early fault must not end the combined task. In
        // FirstFaults it stays open until the third input is done.
        EXPECT_FALSE(all.IsCompleted()) << "ended before input " << i;
        switch (endings[i]) {
            case TaskStatus::Completed: sources[i].SetResult(); break;
            case TaskStatus::Faulted: sources[i].SetError("input failed"); break;
            // Stands for Cancelled, the only other status in the case table.
            default: sources[i].SetCanceled(); break;
        }
    }
    // Read with no frame in between: the last input's ending call also ends the combined task.
    EXPECT_EQ(all.Status(), GetParam().expected);
    if (GetParam().expected == TaskStatus::Faulted) {
        EXPECT_EQ(all.ErrorText(), "input failed");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, WhenAllTest,
    ::testing::Values(
        WhenAllCase{"AllComplete", {TaskStatus::Completed, TaskStatus::Completed}, TaskStatus::Completed},
        WhenAllCase{"FirstFaults", {TaskStatus::Faulted, TaskStatus::Completed, TaskStatus::Completed},
                    TaskStatus::Faulted},
        WhenAllCase{"LastFaults", {TaskStatus::Completed, TaskStatus::Faulted}, TaskStatus::Faulted},
        WhenAllCase{"FaultBeatsCancel", {TaskStatus::Cancelled, TaskStatus::Faulted}, TaskStatus::Faulted},
        WhenAllCase{"OneCancelled", {TaskStatus::Completed, TaskStatus::Cancelled}, TaskStatus::Cancelled}),
    TestSupport::CaseName{});

TEST(WhenAllTest, CombinesMixedTypesAndCollectsTypedResultsInOrder) {
    // With no inputs there is no ending to wait for, so the task is complete from the start.
    EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompletedSuccessfully());

    TaskCompletionSource<int> number;
    TaskCompletionSource<std::string> text;
    Task<void> mixed = WhenAll(number.GetTask(), text.GetTask());
    text.SetResult("x");
    EXPECT_FALSE(mixed.IsCompleted());
    number.SetResult(1);
    EXPECT_TRUE(mixed.IsCompletedSuccessfully());

    TaskCompletionSource<int> first;
    TaskCompletionSource<int> second;
    Task<std::vector<int>> both = WhenAll(std::vector<Task<int>>{first.GetTask(), second.GetTask()});
    // The second input ends first, yet the results come out as 1, 2, because they follow the input
    // order and not the order of completion.
    second.SetResult(2);
    first.SetResult(1);
    ASSERT_TRUE(both.IsCompletedSuccessfully());
    EXPECT_THAT(both.Result(), ::testing::ElementsAre(1, 2));
}

}  // namespace
