#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/routines/CustomYieldInstruction.h"
#include "engine/routines/Task.h"
#include "engine/routines/Waits.h"

namespace Engine {

// Coroutine type for frame-driven behaviour. A routine does nothing until it
// is started by RoutineScheduler::Start or awaited by another routine; it
// then runs up to its first wait and is resumed by the per-frame poll.
class Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool IsValid() const { return static_cast<bool>(_handle); }
    // Hands the frame over (to the scheduler or a parent routine).
    Handle Release() { return std::exchange(_handle, {}); }

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }

    Handle _handle;
};

namespace Detail {

// The wait was stored in the promise already; this only suspends.
struct SlotAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

struct TaskSlotAwaiter {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

class NestedRoutineAwaiter {
public:
    explicit NestedRoutineAwaiter(Routine::Handle child) : _child(child) {}
    bool await_ready() const noexcept { return !_child; }
    std::coroutine_handle<> await_suspend(Routine::Handle parent) noexcept;
    void await_resume();

private:
    Routine::Handle _child;
    Routine::Handle _parent;
};

}  // namespace Detail

class Routine::promise_type {
public:
    promise_type() = default;
    promise_type(const promise_type&) = delete;
    promise_type& operator=(const promise_type&) = delete;
    ~promise_type() {
        if (child) child.destroy();
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() { error = std::current_exception(); }

    Detail::SlotAwaiter await_transform(NextFrame) {
        wait.SetNextFrame();
        return {};
    }
    Detail::SlotAwaiter await_transform(WaitForSeconds w) {
        wait.SetScaledSeconds(w.seconds);
        return {};
    }
    Detail::SlotAwaiter await_transform(WaitForSecondsRealtime w) {
        wait.SetRealSeconds(w.seconds);
        return {};
    }
    Detail::SlotAwaiter await_transform(WaitUntil w) {
        wait.SetPredicate(std::move(w.predicate), true);
        return {};
    }
    Detail::SlotAwaiter await_transform(WaitWhile w) {
        wait.SetPredicate(std::move(w.predicate), false);
        return {};
    }
    // The instruction must outlive the wait.
    Detail::SlotAwaiter await_transform(const CustomYieldInstruction& instruction) {
        wait.SetCustom(&instruction);
        return {};
    }
    template <class T>
        requires std::derived_from<T, CustomYieldInstruction>
    Detail::SlotAwaiter await_transform(std::shared_ptr<T> instruction) {
        wait.SetCustom(std::shared_ptr<const CustomYieldInstruction>(std::move(instruction)));
        return {};
    }
    // Resumes once the task ended in any way; a fault is not rethrown.
    template <class U>
    Detail::TaskSlotAwaiter await_transform(const Task<U>& task) {
        if (!task.IsValid() || task.IsCompleted()) return {true};
        wait.SetTask(Task<void>(task));
        return {false};
    }
    Detail::NestedRoutineAwaiter await_transform(Routine&& nested) {
        return Detail::NestedRoutineAwaiter(nested.Release());
    }

    // Scheduler bookkeeping.
    Detail::WaitSlot wait;
    Handle child;
    Handle parent;
    std::exception_ptr error;
};

}  // namespace Engine
