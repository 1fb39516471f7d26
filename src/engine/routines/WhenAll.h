#pragma once

#include <vector>

#include "engine/routines/Task.h"

namespace Engine {

// Ends once every task has ended: faulted with the first fault in list
// order if any faulted, else cancelled if any was cancelled, else completed.
// An empty list gives a completed task.
Task<void> WhenAll(const std::vector<Task<void>>& tasks);

template <class... Ts>
    requires(sizeof...(Ts) > 0)
Task<void> WhenAll(const Task<Ts>&... tasks) {
    return WhenAll(std::vector<Task<void>>{Task<void>(tasks)...});
}

// Typed form: the results in list order.
template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks) {
    auto all = std::make_shared<TaskCompletionSource<std::vector<T>>>();
    std::vector<Task<void>> untyped(tasks.begin(), tasks.end());
    Task<void> done = WhenAll(untyped);
    done.OnCompleted([all, tasks, done] {
        if (done.IsCompletedSuccessfully()) {
            std::vector<T> results;
            results.reserve(tasks.size());
            for (const auto& task : tasks) results.push_back(task.Result());
            all->SetResult(std::move(results));
        } else if (done.IsFaulted()) {
            all->SetException(done.Exception());
        } else {
            all->SetCanceled();
        }
    });
    return all->GetTask();
}

}  // namespace Engine
