/*
 * Carries the outcome of asynchronous work from a producer to its watchers through one shared
 * state object. The producer is either a TaskCompletionSource or a coroutine promise; both store
 * the value first and then end the state through TryFinish. Watchers hold copyable Task handles
 * that read the status, register callbacks, or suspend a coroutine through TaskAwaiter. A
 * coroutine returning Task starts running at once, frees its own frame at the end and turns an
 * escaping exception into a fault or a cancellation. The state has no lock or atomic member, so
 * its users must stay on one thread.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

enum class TaskStatus { Running, Completed, Faulted, Cancelled };

// Thrown by Result() of a cancelled task; a task coroutine that lets it
// escape ends cancelled rather than faulted.
class TaskCanceledError : public std::runtime_error {
public:
    TaskCanceledError() : std::runtime_error("A task was canceled.") {}
};

template <class T>
class Task;

namespace Detail {

// Queues a suspended task coroutine for the next routine poll, so a
// completion never resumes its waiters from inside the completing call.
void PostResume(std::coroutine_handle<> handle);

// Untyped half of the state. Status, error and continuations do not depend on the result type, so
// this base alone is enough to watch a task. The status starts as Running and leaves it once.
class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    virtual ~TaskStateBase() = default;

    TaskStatus Status() const { return _status; }
    bool IsDone() const { return _status != TaskStatus::Running; }
    const std::exception_ptr& Error() const { return _error; }
    const std::string& ErrorText() const { return _errorText; }

    // False when the task had already ended.
    bool TryFinish(TaskStatus status, std::exception_ptr error = nullptr);
    void AddCallback(std::function<void()> callback);
    void AddWaiter(std::coroutine_handle<> waiter);
    // Throws the fault, or TaskCanceledError; does nothing when completed.
    void ThrowIfNotCompleted() const;

private:
    struct Continuation {
        std::function<void()> callback;
        std::coroutine_handle<> waiter;
    };
    TaskStatus _status = TaskStatus::Running;
    std::exception_ptr _error;
    std::string _errorText;
    std::vector<Continuation> _continuations;
};

// Adds the result slot. The optional stays empty until a producer fills it, so T needs no default
// constructor, and a faulted or cancelled task holds no value.
template <class T>
class TaskState : public TaskStateBase {
public:
    std::optional<T> value;
};

template <>
class TaskState<void> : public TaskStateBase {};

std::exception_ptr MakeError(const std::string& text);

template <class T>
class TaskPromise;

}  // namespace Detail

// Copyable handle on the shared result of asynchronous main-thread work.
template <class T>
class Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    Task() = default;
    // For a non-void T the state must really be a TaskState<T>, because Result casts down to it
    // without a check.
    explicit Task(std::shared_ptr<Detail::TaskStateBase> state) : _state(std::move(state)) {}
    // Any task can be watched as a Task<void>.
    template <class U>
        requires(std::is_void_v<T> && !std::is_void_v<U>)
    Task(const Task<U>& other) : _state(other.State()) {}

    bool IsValid() const { return _state != nullptr; }
    // An empty handle reports Running, so it is neither completed, faulted nor cancelled; IsValid
    // tells it apart from a task in progress.
    TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Running; }
    // True once the task ended in any way.
    bool IsCompleted() const { return _state && _state->IsDone(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Completed; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Cancelled; }
    const std::string& ErrorText() const;
    std::exception_ptr Exception() const { return _state ? _state->Error() : nullptr; }

    // Rethrows a fault; throws TaskCanceledError when cancelled and
    // std::logic_error while still running.
    decltype(auto) Result() const;

    // Runs at once when the task has already ended, else when it ends.
    void OnCompleted(std::function<void()> callback) const;

    template <class U = T>
        requires(!std::is_void_v<T> && std::is_convertible_v<U &&, T>)
    static Task FromResult(U&& value);
    static Task CompletedTask()
        requires std::is_void_v<T>;
    static Task FromError(const std::string& text);
    static Task FromException(std::exception_ptr error);
    static Task Canceled();

    const std::shared_ptr<Detail::TaskStateBase>& State() const { return _state; }

    // Compares identity, not outcome: two tasks that both completed with 5 differ unless they
    // share one state, and two empty handles are equal.
    bool operator==(const Task& other) const { return _state == other._state; }

private:
    void RequireState() const;

    std::shared_ptr<Detail::TaskStateBase> _state;
};

// The producer side of a task.
template <class T>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<Detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(_state); }

    // The Set forms throw std::logic_error on a task that has ended, where the Try forms return
    // false. U defaults to T so that a braced list can be passed.
    template <class U = T>
        requires(!std::is_void_v<T> && std::is_convertible_v<U &&, T>)
    void SetResult(U&& value) {
        if (!TrySetResult(std::forward<U>(value))) ThrowEnded();
    }
    void SetResult()
        requires std::is_void_v<T>
    {
        if (!TrySetResult()) ThrowEnded();
    }
    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error))) ThrowEnded();
    }
    void SetError(const std::string& text) {
        if (!TrySetError(text)) ThrowEnded();
    }
    void SetCanceled() {
        if (!TrySetCanceled()) ThrowEnded();
    }

    template <class U = T>
        requires(!std::is_void_v<T> && std::is_convertible_v<U &&, T>)
    bool TrySetResult(U&& value) {
        // Checked before the emplace because Result hands out references into the slot. After
        // SetResult(5), TrySetResult(7) stops here and readers still see 5.
        if (_state->IsDone()) return false;
        static_cast<Detail::TaskState<T>&>(*_state).value.emplace(std::forward<U>(value));
        // The status changes only after the value is in place, since code woken by the change may
        // read Result straight away.
        return _state->TryFinish(TaskStatus::Completed);
    }
    bool TrySetResult()
        requires std::is_void_v<T>
    {
        return _state->TryFinish(TaskStatus::Completed);
    }
    bool TrySetException(std::exception_ptr error) {
        return _state->TryFinish(TaskStatus::Faulted, std::move(error));
    }
    bool TrySetError(const std::string& text) { return TrySetException(Detail::MakeError(text)); }
    bool TrySetCanceled() { return _state->TryFinish(TaskStatus::Cancelled); }

private:
    [[noreturn]] static void ThrowEnded() {
        throw std::logic_error("The task has already ended and cannot be set again");
    }

    // Shared with the tasks handed out, so they can outlive the source. Dropping the source
    // without setting it ends nothing: the task stays Running.
    std::shared_ptr<Detail::TaskStateBase> _state;
};

namespace Detail {

template <class U>
class TaskAwaiter {
public:
    explicit TaskAwaiter(Task<U> task) : _task(std::move(task)) {}
    bool await_ready() const { return _task.IsCompleted(); }
    void await_suspend(std::coroutine_handle<> handle) const { _task.State()->AddWaiter(handle); }
    // Runs in the awaiting coroutine, so a fault or cancellation is thrown at its co_await. A
    // value is copied out of the shared state, which other awaiters may still read.
    U await_resume() const {
        if constexpr (std::is_void_v<U>) {
            _task.Result();
        } else {
            return _task.Result();
        }
    }

private:
    // Held by value so the shared state lives as long as the suspended co_await, even if the
    // caller's handle was a temporary.
    Task<U> _task;
};

class TaskPromiseBase {
public:
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    // A frame destroyed before it finished (its awaited task was dropped,
    // or the scheduler was reset) leaves its task cancelled, not hanging.
    ~TaskPromiseBase() {
        if (_state && !_state->IsDone()) _state->TryFinish(TaskStatus::Cancelled);
    }

    // The body runs inside the call that creates the task, up to its first real suspension.
    std::suspend_never initial_suspend() const noexcept { return {}; }
    // The frame destroys itself when the body ends, so its handle must not be used afterwards; the
    // result survives in the shared state.
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() {
        std::exception_ptr error = std::current_exception();
        try {
            // An exception_ptr cannot be inspected directly, so it is rethrown to let the catch
            // clauses sort it by type.
            std::rethrow_exception(error);
        } catch (const TaskCanceledError&) {
            _state->TryFinish(TaskStatus::Cancelled);
        } catch (...) {
            _state->TryFinish(TaskStatus::Faulted, error);
        }
    }

    template <class U>
    TaskAwaiter<U> await_transform(Task<U> task) const {
        return TaskAwaiter<U>(std::move(task));
    }
    // Frame waits (NextFrame, WaitForSeconds, ...) from Waits.h, found by
    // argument-dependent lookup where they are used.
    template <class W>
    auto await_transform(W&& wait) const -> decltype(MakeTaskWaitAwaiter(std::forward<W>(wait))) {
        // Only types with a matching MakeTaskWaitAwaiter overload get here; apart from a Task,
        // co_await on anything else fails to compile. Forwarding keeps a wait passed by reference
        // bound to the caller's object.
        return MakeTaskWaitAwaiter(std::forward<W>(wait));
    }

protected:
    // Set by get_return_object, which the language runs before the body, so the return and
    // exception paths use it unchecked.
    std::shared_ptr<TaskStateBase> _state;
};

template <class T>
class TaskPromise : public TaskPromiseBase {
public:
    Task<T> get_return_object() {
        _state = std::make_shared<TaskState<T>>();
        return Task<T>(_state);
    }
    template <class U = T>
        requires std::is_convertible_v<U &&, T>
    void return_value(U&& value) {
        static_cast<TaskState<T>&>(*_state).value.emplace(std::forward<U>(value));
        _state->TryFinish(TaskStatus::Completed);
    }
};

// Needs its own specialization because a promise type may declare return_value or return_void, but
// not both.
template <>
class TaskPromise<void> : public TaskPromiseBase {
public:
    Task<void> get_return_object() {
        _state = std::make_shared<TaskState<void>>();
        return Task<void>(_state);
    }
    void return_void() { _state->TryFinish(TaskStatus::Completed); }
};

}  // namespace Detail

template <class T>
void Task<T>::RequireState() const {
    if (!_state) throw std::logic_error("Empty task handle");
}

template <class T>
const std::string& Task<T>::ErrorText() const {
    static const std::string empty;
    return _state ? _state->ErrorText() : empty;
}

// Gives a const reference into the shared state, or nothing for void. The reference lasts only
// while a task or source still holds the state, so copy the value before the last holder goes.
template <class T>
decltype(auto) Task<T>::Result() const {
    RequireState();
    if (!_state->IsDone()) throw std::logic_error("The task has not ended yet");
    // Must come before the value is read: after a fault or cancellation the optional is empty.
    _state->ThrowIfNotCompleted();
    if constexpr (std::is_void_v<T>) {
        return;
    } else {
        return static_cast<const T&>(*static_cast<const Detail::TaskState<T>&>(*_state).value);
    }
}

template <class T>
void Task<T>::OnCompleted(std::function<void()> callback) const {
    RequireState();
    _state->AddCallback(std::move(callback));
}

template <class T>
template <class U>
    requires(!std::is_void_v<T> && std::is_convertible_v<U &&, T>)
Task<T> Task<T>::FromResult(U&& value) {
    TaskCompletionSource<T> source;
    source.SetResult(std::forward<U>(value));
    return source.GetTask();
}

template <class T>
Task<T> Task<T>::CompletedTask()
    requires std::is_void_v<T>
{
    TaskCompletionSource<void> source;
    source.SetResult();
    return source.GetTask();
}

template <class T>
Task<T> Task<T>::FromError(const std::string& text) {
    TaskCompletionSource<T> source;
    source.SetError(text);
    return source.GetTask();
}

template <class T>
Task<T> Task<T>::FromException(std::exception_ptr error) {
    TaskCompletionSource<T> source;
    source.SetException(std::move(error));
    return source.GetTask();
}

template <class T>
Task<T> Task<T>::Canceled() {
    TaskCompletionSource<T> source;
    source.SetCanceled();
    return source.GetTask();
}

}  // namespace Engine

#include "engine/routines/WhenAll.h"
