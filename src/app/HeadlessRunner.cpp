#include "app/HeadlessRunner.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/HeadlessBackend.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"

namespace App {

HeadlessRunner::HeadlessRunner(const RunnerOptions& options)
    : _options(options), _commands(ScriptCommands::Standard([this] { _quit = true; })), _step(1.0 / options.fps) {}

bool HeadlessRunner::LoadScript(std::string& error) {
    if (_options.scriptFile.empty()) return true;
    _script = Script::Load(_options.scriptFile, _commands, error);
    return _script.has_value();
}

void HeadlessRunner::RunDueCommands() {
    if (!_script) return;
    for (const ScriptLine* line : _script->TakeDue(GameSeconds())) {
        _commands.Execute(*line);
        if (_quit) return;
    }
}

int HeadlessRunner::Run() {
    Engine::HeadlessBackend backend(_options.fps, _options.speed);
    if (!backend.Init()) {
        Engine::Debug::LogError("[Runner] The headless backend failed to start");
        return 1;
    }
    const auto wallStart = std::chrono::steady_clock::now();
    const double limit = _options.RunSeconds();
    bool started = false;
    while (!_quit && !Engine::FrameLoop::QuitRequested()) {
        if (!started) started = _gameStarted();
        if (started) {
            // Half a step of slack: the frame clock is a sum of 1/fps steps.
            if (GameSeconds() >= limit - _step * 0.5) break;
            RunDueCommands();
            if (_quit) break;
        }
        if (!backend.Step()) break;
        if (started) {
            ++_gameFrames;
            for (const auto& observe : _frameObservers) observe(GameSeconds());
        }
    }
    if (_startupFailed()) {
        backend.Shutdown();
        return 3;
    }
    EndRun();
    backend.Shutdown();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return WriteSummary(wall);
}

void HeadlessRunner::EndRun() {
    // As on a phone sent to the background: pause once, then quit, so the
    // profile is saved the way a device saves it.
    Engine::FrameLoop::DeliverPause(true);
    Engine::FrameLoop::DeliverQuit();
    Engine::Settings::Save();
}

int HeadlessRunner::WriteSummary(double wallSeconds) {
    if (_options.summaryFile.empty()) return 0;
    const auto summary = _summary.Build(GameSeconds(), _gameFrames, wallSeconds);
    std::string error;
    if (!_summary.Write(_options.summaryFile, summary, error)) {
        Engine::Debug::LogError(fmt::format("[Runner] Cannot write the summary {0}: {1}", _options.summaryFile, error));
        return 1;
    }
    return 0;
}

}  // namespace App
