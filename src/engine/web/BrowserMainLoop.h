#pragma once

#include <functional>

namespace Engine {

// The browser owns the loop: the page calls us once per animation frame
// (requestAnimationFrame), and a frame must return instead of waiting.
class BrowserMainLoop {
public:
    // Answers false to end the loop.
    using Step = std::function<bool()>;

    // Calls `step` at every animation frame from now on. Does not return to
    // the caller: the page keeps running after main() has been left.
    [[noreturn]] static void Run(Step step);
    // Ends the loop after the current frame.
    static void Stop();
};

}  // namespace Engine
