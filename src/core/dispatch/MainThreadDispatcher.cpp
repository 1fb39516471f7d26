/*
 * Passes actions from any thread to the thread calling Update through a mutex-guarded queue, run
 * in the order they were added.
 */
#include "core/dispatch/MainThreadDispatcher.h"

#include <utility>

namespace Game::Dispatch {

void MainThreadDispatcher::EnqueForNextUpdate(Action action) {
    // Calling an empty std::function would throw during the drain.
    if (!action) return;
    const std::lock_guard lock(_mutex);
    _updateQueue.push_back(std::move(action));
}

void MainThreadDispatcher::Update() {
    for (;;) {
        Action action;
        {
            const std::lock_guard lock(_mutex);
            if (_updateQueue.empty()) return;
            // Removed before it runs, so an action that throws is not repeated.
            action = std::move(_updateQueue.front());
            _updateQueue.pop_front();
        }
        // Run outside the lock so the action may enqueue more work.
        action();
    }
}

std::size_t MainThreadDispatcher::PendingCount() const {
    const std::lock_guard lock(_mutex);
    return _updateQueue.size();
}

}  // namespace Game::Dispatch
