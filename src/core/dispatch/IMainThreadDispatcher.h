#pragma once

#include <functional>

namespace Game::Dispatch {

// Hands work from any thread to the game loop, which runs it on the main
// thread at the start of the next frame.
class IMainThreadDispatcher {
public:
    using Action = std::function<void()>;

    virtual ~IMainThreadDispatcher() = default;
    // Safe to call from any thread.
    virtual void EnqueForNextUpdate(Action action) = 0;
};

}  // namespace Game::Dispatch
