/*
 * Joins a list of tasks into one by counting down as they end and letting the last callback work
 * out the joint outcome.
 */
#include "engine/routines/WhenAll.h"

namespace Engine {

Task<void> WhenAll(const std::vector<Task<void>>& tasks) {
    TaskCompletionSource<void> all;
    if (tasks.empty()) {
        all.SetResult();
        return all.GetTask();
    }
    struct Pending {
        TaskCompletionSource<void> source;
        std::vector<Task<void>> tasks;
        std::size_t left;
    };
    auto pending = std::make_shared<Pending>(Pending{all, tasks, tasks.size()});
    for (const auto& task : tasks) {
        // All handles are checked before the first callback is registered, so a bad list leaves
        // nothing attached.
        if (!task.IsValid()) throw std::invalid_argument("WhenAll was given an empty task handle");
    }
    for (const auto& task : tasks) {
        task.OnCompleted([pending] {
            // With three tasks the count goes 2, 1, 0 and only the last callback goes on. A task
            // listed twice is counted and registered twice, so zero is still reached.
            if (--pending->left > 0) return;
            const Task<void>* cancelled = nullptr;
            for (const auto& t : pending->tasks) {
                if (t.IsFaulted()) {
                    pending->source.SetException(t.Exception());
                    return;
                }
                // Only remembered, as a fault later in the list takes precedence.
                if (t.IsCanceled() && cancelled == nullptr) cancelled = &t;
            }
            if (cancelled != nullptr) {
                pending->source.SetCanceled();
            } else {
                pending->source.SetResult();
            }
        });
    }
    return all.GetTask();
}

}  // namespace Engine
