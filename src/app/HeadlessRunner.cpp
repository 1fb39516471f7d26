#include "app/HeadlessRunner.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>

#include "engine/loop/FrameLoop.h"
#include "engine/loop/HeadlessBackend.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"

namespace App {

HeadlessRunner::HeadlessRunner(const RunnerOptions& options)
    : _options(options),
      _commands(ScriptCommands::Standard({[this] { Pause(); }, [this] { Resume(); }, [this] { _quit = true; }})),
      _step(1.0 / options.fps) {}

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

// The application goes to the background at once: nothing runs until resume.
void HeadlessRunner::Pause() {
    if (_paused) return;
    _paused = true;
    _pausedAt = GameSeconds();
    Engine::FrameLoop::DeliverPause(true);
}

// The resume event reaches the game in the next frame, together with the
// real time that passed, as on a device.
void HeadlessRunner::Resume() {
    if (!_paused) return;
    _paused = false;
    _realtimeToSkip += GameSeconds() - _pausedAt;
    Engine::FrameLoop::QueuePause(false);
}

void HeadlessRunner::SkipPausedTime(double limit) {
    const std::optional<double> next = _script ? _script->NextTime() : std::nullopt;
    const double target = next && *next < limit ? *next : limit;
    if (target > GameSeconds()) _pausedSeconds += target - GameSeconds();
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
            if (_paused) {
                SkipPausedTime(limit);
                continue;
            }
        }
        backend.AdvanceRealtime(_realtimeToSkip);
        _realtimeToSkip = 0.0;
        if (!backend.Step()) break;
        if (started) ++_gameFrames;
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
    // profile is saved the way a device saves it. A run that ends paused is
    // in the background already.
    if (!_paused) Engine::FrameLoop::DeliverPause(true);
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
