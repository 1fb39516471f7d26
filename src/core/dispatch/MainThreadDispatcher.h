#pragma once

#include <deque>
#include <mutex>

#include "core/dispatch/IMainThreadDispatcher.h"

namespace Game::Dispatch {

class MainThreadDispatcher final : public IMainThreadDispatcher {
public:
    void EnqueForNextUpdate(Action action) override;

    // Main thread, once per frame: runs queued actions until the queue is
    // empty, including actions queued meanwhile. An action that throws ends
    // the drain; the ones behind it run next frame.
    void Update();

    std::size_t PendingCount() const;

private:
    mutable std::mutex _mutex;
    std::deque<Action> _updateQueue;
};

}  // namespace Game::Dispatch
