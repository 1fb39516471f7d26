#include "engine/web/BrowserMainLoop.h"

#include <emscripten.h>

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/platform/Debug.h"

namespace Engine {
namespace {

BrowserMainLoop::Step& CurrentStep() {
    static BrowserMainLoop::Step step;
    return step;
}

void RunFrame() {
    bool goOn = false;
    try {
        goOn = CurrentStep() && CurrentStep()();
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("[Web] The game stopped: {0}", e.what()));
    }
    if (!goOn) BrowserMainLoop::Stop();
}

}  // namespace

void BrowserMainLoop::Run(Step step) {
    CurrentStep() = std::move(step);
    // 0 frames per second: the browser's animation frame paces the loop.
    emscripten_set_main_loop(&RunFrame, 0, 1);
    std::terminate();  // not reached: the call above leaves main() for the browser
}

void BrowserMainLoop::Stop() { emscripten_cancel_main_loop(); }

}  // namespace Engine
