/*
 * Implements the shared state behind tasks: finishing once, recording the error, and notifying
 * whoever waits. A continuation is either a callback, run directly inside TryFinish, or a
 * coroutine, handed to PostResume so that the scheduler resumes it later. Both Add functions act
 * at once on a finished task, so registering late loses nothing.
 */
#include "engine/routines/Task.h"

#include <fmt/format.h>

#include "engine/platform/Debug.h"

namespace Engine::Detail {

namespace {

std::string DescribeError(const std::exception_ptr& error) {
    if (!error) return "Unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

}  // namespace

bool TaskStateBase::TryFinish(TaskStatus status, std::exception_ptr error) {
    // The first finish wins; later attempts change nothing and return false.
    if (IsDone()) return false;
    _status = status;
    if (status == TaskStatus::Faulted) {
        // A fault always carries an exception, because ThrowIfNotCompleted rethrows it and
        // rethrowing a null pointer is undefined behaviour.
        _error = error ? std::move(error) : MakeError("Unknown error");
        _errorText = DescribeError(_error);
    } else if (status == TaskStatus::Cancelled) {
        _errorText = TaskCanceledError().what();
    }
    // Continuations may add new ones to other tasks or drop the last handle
    // on this one; walk a detached list.
    std::vector<Continuation> continuations;
    continuations.swap(_continuations);
    for (auto& continuation : continuations) {
        if (continuation.waiter) {
            PostResume(continuation.waiter);
            continue;
        }
        // Each callback is guarded separately, so one that throws neither keeps the rest from
        // running nor reaches the code that finished the task.
        try {
            continuation.callback();
        } catch (const std::exception& e) {
            Debug::LogError(fmt::format("Task continuation failed: {0}", e.what()));
        } catch (...) {
            Debug::LogError("Task continuation failed");
        }
    }
    return true;
}

void TaskStateBase::AddCallback(std::function<void()> callback) {
    if (!callback) return;
    if (IsDone()) {
        try {
            callback();
        } catch (const std::exception& e) {
            Debug::LogError(fmt::format("Task continuation failed: {0}", e.what()));
        } catch (...) {
            Debug::LogError("Task continuation failed");
        }
        return;
    }
    _continuations.push_back({std::move(callback), {}});
}

void TaskStateBase::AddWaiter(std::coroutine_handle<> waiter) {
    if (IsDone()) {
        PostResume(waiter);
        return;
    }
    _continuations.push_back({{}, waiter});
}

void TaskStateBase::ThrowIfNotCompleted() const {
    // Any other status returns quietly, including that of a task still under way, so callers check
    // for completion first.
    if (_status == TaskStatus::Faulted) std::rethrow_exception(_error);
    if (_status == TaskStatus::Cancelled) throw TaskCanceledError();
}

std::exception_ptr MakeError(const std::string& text) {
    return std::make_exception_ptr(std::runtime_error(text));
}

}  // namespace Engine::Detail
