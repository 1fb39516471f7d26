/*
 * Checks on which frame a waiting routine resumes, what ends a routine and where its exceptions
 * go. Each test starts small coroutines on the scheduler, steps whole frames and then reads what
 * the coroutines wrote through pointers to the test's locals, such as a frame number or a counter.
 * A FrameStepper comes first in every test, because its constructor resets the engine state and
 * frame numbers are compared as absolute values, with the first step being frame 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/routines/FrameStepper.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/CaseName.h"

namespace {

using Engine::CustomYieldInstruction;
using Engine::Routine;
using Engine::RoutineScheduler;
using Engine::Task;
using Engine::TaskCompletionSource;
using Engine::Time;
using EngineTests::FrameStepper;

// Negative, so it cannot be confused with the number of a frame that was run.
constexpr std::int64_t NotResumed = -1;

// Takes the wait by value so that the coroutine frame owns it while suspended. A reference to the
// caller's temporary would dangle once the caller moved on.
template <class W>
Routine RecordAfter(W wait, std::int64_t* resumedAt) {
    co_await std::move(wait);
    *resumedAt = Time::FrameCount();
}

// Keeps a routine waiting until the frame count reaches openAt. With 2, keepWaiting is true in
// frame 1 and false in frame 2.
class FrameGate final : public CustomYieldInstruction {
public:
    explicit FrameGate(std::int64_t openAt) : _openAt(openAt) {}
    bool keepWaiting() const override { return Time::FrameCount() < _openAt; }

private:
    std::int64_t _openAt;
};

// Awaits a gate it does not own, so the gate must outlive the wait.
Routine RecordAfterGate(const FrameGate* gate, std::int64_t* resumedAt) {
    co_await *gate;
    *resumedAt = Time::FrameCount();
}

Routine TwoFrames() {
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
}

// Two inner waits give frame 2 here, not 3: the parent goes on in the same frame in which the
// nested routine ends.
Routine RecordAfterNested(std::int64_t* resumedAt) {
    co_await TwoFrames();
    *resumedAt = Time::FrameCount();
}

struct WaitCase {
    const char* name;
    // Builds the routine when the test calls it, after the engine reset, rather than when the case
    // table is set up.
    std::function<Routine(std::int64_t*)> start;
    std::int64_t expectedFrame;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the case.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

// Frames of 0.25 s real time at time scale 0.5: scaled time grows by 0.125
// per frame, real time by 0.25.
class RoutineWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesOnTheExpectedFrame) {
    FrameStepper frames;
    // Half speed separates the two clocks: the same 0.5 s wait ends on frame 4 in scaled time and
    // on frame 2 in real time.
    Time::SetTimeScale(0.5f);
    std::int64_t resumedAt = NotResumed;
    RoutineScheduler::Start(GetParam().start(&resumedAt));
    EXPECT_EQ(resumedAt, NotResumed) << "a wait never resumes inside Start";
    // The largest expected frame is 5, so a wait that never ends fails after eight frames instead
    // of hanging the test.
    for (int frame = 1; frame <= 8 && resumedAt == NotResumed; ++frame) frames.Step(0.25f);
    EXPECT_EQ(resumedAt, GetParam().expectedFrame);
}

// Scaled 0.5 s needs 0.5 / 0.125 = 4 frames and real 0.5 s needs 0.5 / 0.25 = 2. These values are
// exact in binary floating point, so rounding cannot shift the frame. A wait of zero seconds still
// costs one frame.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaitTest,
    ::testing::Values(
        WaitCase{"NextFrame", [](std::int64_t* r) { return RecordAfter(Engine::NextFrame{}, r); }, 1},
        WaitCase{"ZeroSeconds", [](std::int64_t* r) { return RecordAfter(Engine::WaitForSeconds{0.0f}, r); }, 1},
        WaitCase{"ScaledSeconds", [](std::int64_t* r) { return RecordAfter(Engine::WaitForSeconds{0.5f}, r); }, 4},
        WaitCase{"RealSeconds",
                 [](std::int64_t* r) { return RecordAfter(Engine::WaitForSecondsRealtime{0.5f}, r); }, 2},
        WaitCase{"Until",
                 [](std::int64_t* r) {
                     return RecordAfter(Engine::WaitUntil{[] { return Time::FrameCount() >= 3; }}, r);
                 },
                 3},
        WaitCase{"While",
                 [](std::int64_t* r) {
                     return RecordAfter(Engine::WaitWhile{[] { return Time::FrameCount() < 5; }}, r);
                 },
                 5},
        WaitCase{"CustomByReference",
                 [](std::int64_t* r) {
                     // Static because the routine keeps only a pointer to the gate after this
                     // lambda has returned.
                     static const FrameGate gate(2);
                     return RecordAfterGate(&gate, r);
                 },
                 2},
        WaitCase{"CustomShared", [](std::int64_t* r) { return RecordAfter(std::make_shared<FrameGate>(3), r); }, 3},
        WaitCase{"NestedRoutine", [](std::int64_t* r) { return RecordAfterNested(r); }, 2}),
    TestSupport::CaseName{});

TEST(RoutineTaskWaitTest, ResumesInThePollAfterTheTaskEndsAndIgnoresItsFault) {
    FrameStepper frames;
    TaskCompletionSource<int> source;
    std::int64_t resumedAt = NotResumed;
    RoutineScheduler::Start(RecordAfter(source.GetTask(), &resumedAt));
    frames.Steps(2, 0.1f);
    // Frame 2 is over by now, and ending the source does not run the routine inside this call, so
    // it resumes in frame 3.
    source.SetError("load failed");
    EXPECT_EQ(resumedAt, NotResumed);
    frames.Step(0.1f);
    EXPECT_EQ(resumedAt, 3);
    EXPECT_TRUE(frames.errors.empty()) << "a faulted task is a finished wait, not a routine failure";

    std::int64_t immediate = NotResumed;
    // No step follows: Start runs the body straight through the ended task, so the frame count is
    // still 3.
    RoutineScheduler::Start(RecordAfter(Task<int>::FromResult(1), &immediate));
    EXPECT_EQ(immediate, 3) << "an ended task does not wait for a frame";
}

// Never ends by itself, so the count tells in how many frames it was resumed. The increment stands
// after the wait, which leaves the count at 0 when Start returns.
Routine Counter(int* count) {
    while (true) {
        co_await Engine::NextFrame{};
        ++*count;
    }
}

// Throws from a resumed step in frame 2, not from inside Start.
Routine ThrowsOnSecondFrame() {
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
    throw std::runtime_error("boom");
}

// Throws from the condition while it is being polled, so the failure arises outside the routine's
// own statements. Returning false before that keeps the wait open until frame 2.
Routine WaitPredicateThrowsOnSecondFrame() {
    co_await Engine::WaitUntil{[] {
        if (Time::FrameCount() >= 2) throw std::runtime_error("boom");
        return false;
    }};
}

struct FailureCase {
    const char* name;
    Routine (*start)();
};
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class RoutineFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RoutineFailureTest, AnEscapingExceptionStopsOnlyThatRoutineAndIsLogged) {
    FrameStepper frames;
    int count = 0;
    const auto counter = RoutineScheduler::Start(Counter(&count));
    const auto failing = RoutineScheduler::Start(GetParam().start());
    // Both failing routines throw in frame 2 of 4, so a count of 4 proves that the counter ran in
    // that frame and in the later ones.
    frames.Steps(4, 0.1f);
    EXPECT_EQ(count, 4);
    EXPECT_TRUE(RoutineScheduler::IsRunning(counter));
    EXPECT_FALSE(RoutineScheduler::IsRunning(failing));
    // Exactly one line also shows that the failed routine is not resumed and reported again in
    // frames 3 and 4.
    ASSERT_EQ(frames.errors.size(), 1u);
    EXPECT_THAT(frames.errors[0], ::testing::HasSubstr("boom"));
}

INSTANTIATE_TEST_SUITE_P(ThrowingParts, RoutineFailureTest,
                         ::testing::Values(FailureCase{"RoutineBody", &ThrowsOnSecondFrame},
                                           FailureCase{"WaitPredicate", &WaitPredicateThrowsOnSecondFrame}),
                         TestSupport::CaseName{});

Routine ThrowsInside() {
    co_await Engine::NextFrame{};
    throw std::runtime_error("inner");
}

Routine CatchesNested(std::string* caught) {
    try {
        // The nested exception is rethrown at this co_await. Because it is caught here, the
        // scheduler sees a normal end and logs nothing.
        co_await ThrowsInside();
    } catch (const std::exception& e) {
        *caught = e.what();
    }
}

TEST(RoutineSchedulerTest, ANestedRoutinesExceptionReachesItsParent) {
    FrameStepper frames;
    std::string caught;
    const auto handle = RoutineScheduler::Start(CatchesNested(&caught));
    // One frame covers the inner throw, the catch and the end of the parent.
    frames.Step(0.1f);
    EXPECT_EQ(caught, "inner");
    EXPECT_FALSE(RoutineScheduler::IsRunning(handle));
    EXPECT_TRUE(frames.errors.empty());
}

// Reports through the flag that the coroutine frame holding it was destroyed. The flag must
// outlive that frame.
struct Guard {
    bool* released;
    ~Guard() { *released = true; }
};

Routine HoldsGuard(bool* released, int* count) {
    Guard guard{released};
    while (true) {
        co_await Engine::NextFrame{};
        ++*count;
    }
}

Routine StopsItself(Engine::RoutineHandle* self, int* count) {
    // The handle is assigned only after Start returns, so the routine must wait a frame before it
    // reads self.
    co_await Engine::NextFrame{};
    ++*count;
    RoutineScheduler::Stop(*self);
    ++*count;  // runs on to its next wait, then is gone
    co_await Engine::NextFrame{};
    ++*count;
}

TEST(RoutineSchedulerTest, StopDestroysTheFrameAtOnceOrAfterTheRunningStep) {
    FrameStepper frames;
    bool released = false;
    int count = 0;
    const auto handle = RoutineScheduler::Start(HoldsGuard(&released, &count));
    frames.Step(0.1f);
    RoutineScheduler::Stop(handle);
    EXPECT_TRUE(released) << "locals of a stopped routine are destroyed";
    // A further frame would raise the count to 2 if the routine were still scheduled.
    frames.Step(0.1f);
    EXPECT_EQ(count, 1);

    Engine::RoutineHandle self;
    int selfCount = 0;
    self = RoutineScheduler::Start(StopsItself(&self, &selfCount));
    frames.Steps(3, 0.1f);
    // One increment before Stop and one after it. The third, behind the next wait, is never
    // reached.
    EXPECT_EQ(selfCount, 2);
    EXPECT_FALSE(RoutineScheduler::IsRunning(self));
}

class Owner : public Engine::Component {};

struct OwnerCase {
    const char* name;
    // Receives the scene object, so a case can end the owner through its object or through a
    // parent.
    std::function<void(Engine::SceneObject&)> endOwner;
};
void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }

class RoutineOwnerTest : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(RoutineOwnerTest, StopsWhenTheOwnerGoesAway) {
    FrameStepper frames;
    Engine::SceneObject& object = Engine::SceneObject::Create("Owner");
    Owner& owner = object.AddComponent<Owner>();
    int count = 0;
    const auto handle = RoutineScheduler::Start(Counter(&count), owner);
    frames.Steps(2, 0.1f);
    GetParam().endOwner(object);
    // The count must stay at 2 in the Destroyed case too, where the object itself exists until the
    // end of the next frame. The request alone is enough to keep the routine from being resumed.
    frames.Steps(2, 0.1f);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(RoutineScheduler::IsRunning(handle));
}

INSTANTIATE_TEST_SUITE_P(
    Owners, RoutineOwnerTest,
    ::testing::Values(OwnerCase{"Deactivated", [](Engine::SceneObject& o) { o.SetActive(false); }},
                      OwnerCase{"ParentDeactivated",
                                [](Engine::SceneObject& o) {
                                    // The object's own active flag is left alone here. It becomes
                                    // inactive only through its parent.
                                    Engine::SceneObject& parent = Engine::SceneObject::Create("Parent");
                                    o.SetParent(&parent);
                                    parent.SetActive(false);
                                }},
                      OwnerCase{"Destroyed", [](Engine::SceneObject& o) { Engine::SceneObject::Destroy(o); }}),
    TestSupport::CaseName{});

TEST(RoutineSchedulerTest, AnInactiveOwnerRefusesTheStart) {
    FrameStepper frames;
    Engine::SceneObject& object = Engine::SceneObject::Create("Owner");
    Owner& owner = object.AddComponent<Owner>();
    object.SetActive(false);
    int count = 0;
    // The refused start gives a handle that tests false, logs one error and leaves the counter
    // unscheduled.
    EXPECT_FALSE(RoutineScheduler::Start(Counter(&count), owner));
    frames.Step(0.1f);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(frames.errors.size(), 1u);
}

}  // namespace
