#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/routines/CustomYieldInstruction.h"
#include "engine/routines/Task.h"

namespace Engine {

// Wait descriptions a routine (or a task coroutine) can co_await. Each
// co_await starts its own wait, so one description may be reused.
// Every wait resumes at the earliest in the next frame's routine poll.
struct NextFrame {};

// Seconds of scaled game time.
struct WaitForSeconds {
    float seconds = 0.0f;
};

// Seconds of real time, unaffected by the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};

struct WaitUntil {
    std::function<bool()> predicate;
};

struct WaitWhile {
    std::function<bool()> predicate;
};

namespace Detail {

// The one wait a suspended coroutine is parked on, polled once per frame.
class WaitSlot {
public:
    void Clear();
    void SetNextFrame();
    void SetScaledSeconds(float seconds);
    void SetRealSeconds(float seconds);
    // Ready once predicate() returns `readyValue`.
    void SetPredicate(std::function<bool()> predicate, bool readyValue);
    void SetCustom(const CustomYieldInstruction* instruction);
    void SetCustom(std::shared_ptr<const CustomYieldInstruction> instruction);
    void SetTask(Task<void> task);
    // Waiting on a nested routine; the scheduler follows the child instead.
    void SetNested();

    bool IsNested() const { return _kind == Kind::Nested; }
    // May run a predicate or keepWaiting(), which may throw.
    bool IsReady() const;

private:
    enum class Kind { None, Frame, ScaledTime, RealTime, Predicate, Custom, Task, Nested };
    void Begin(Kind kind);

    Kind _kind = Kind::None;
    std::int64_t _frame = 0;
    double _until = 0.0;
    bool _readyValue = true;
    std::function<bool()> _predicate;
    const CustomYieldInstruction* _custom = nullptr;
    std::shared_ptr<const CustomYieldInstruction> _sharedCustom;
    Task<void> _task;
};

// Parks a task coroutine with the routine scheduler until its wait is ready.
void Park(std::coroutine_handle<> handle, WaitSlot&& slot);

class ParkAwaiter {
public:
    explicit ParkAwaiter(WaitSlot&& slot) : _slot(std::move(slot)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) { Park(handle, std::move(_slot)); }
    void await_resume() const noexcept {}

private:
    WaitSlot _slot;
};

}  // namespace Detail

// Frame waits inside task coroutines (see Detail::TaskPromiseBase).
Detail::ParkAwaiter MakeTaskWaitAwaiter(NextFrame wait);
Detail::ParkAwaiter MakeTaskWaitAwaiter(WaitForSeconds wait);
Detail::ParkAwaiter MakeTaskWaitAwaiter(WaitForSecondsRealtime wait);
Detail::ParkAwaiter MakeTaskWaitAwaiter(WaitUntil wait);
Detail::ParkAwaiter MakeTaskWaitAwaiter(WaitWhile wait);
Detail::ParkAwaiter MakeTaskWaitAwaiter(const CustomYieldInstruction& wait);

template <class T>
    requires std::derived_from<T, CustomYieldInstruction>
Detail::ParkAwaiter MakeTaskWaitAwaiter(std::shared_ptr<T> wait) {
    Detail::WaitSlot slot;
    slot.SetCustom(std::shared_ptr<const CustomYieldInstruction>(std::move(wait)));
    return Detail::ParkAwaiter(std::move(slot));
}

}  // namespace Engine
