#include "app/HeadlessRunner.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <thread>
#include <limits>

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
    if (_realTime) {
        // A visible window waits for the next command in real time.
        constexpr double kNap = 0.05;
        std::this_thread::sleep_for(std::chrono::duration<double>(kNap));
        _pausedSeconds += std::min(kNap, std::max(0.0, target - GameSeconds()));
        return;
    }
    if (target > GameSeconds()) _pausedSeconds += target - GameSeconds();
}

void HeadlessRunner::UseBackend(Engine::Backend& backend, bool realTime) {
    _backend = &backend;
    _realTime = realTime;
}

double HeadlessRunner::Limit() const {
    if (_options.seconds) return *_options.seconds;
    return _realTime ? std::numeric_limits<double>::infinity() : _options.RunSeconds();
}

int HeadlessRunner::Run() {
    Engine::HeadlessBackend headless(_options.fps, _options.speed);
    Engine::Backend& backend = _backend != nullptr ? *_backend : headless;
    if (_backend == nullptr && !headless.Init()) {
        Engine::Debug::LogError("[Runner] The headless backend failed to start");
        return 1;
    }
    const auto wallStart = std::chrono::steady_clock::now();
    const double limit = Limit();
    bool started = false;
    while (!_quit && !Engine::FrameLoop::QuitRequested()) {
        if (!started) started = _gameStarted();
        if (started) {
            // Half a step of slack: the frame clock is a sum of 1/fps steps.
            if (GameSeconds() >= limit - _step * 0.5) break;
            if (!_paused) {
                for (const auto& listener : _frameListeners) listener(GameSeconds());
            }
            RunDueCommands();
            if (_quit) break;
            if (_paused) {
                SkipPausedTime(limit);
                continue;
            }
        }
        backend.AdvanceRealtime(_realtimeToSkip);
        _realtimeToSkip = 0.0;
        const long long framesBefore = backend.Frames();
        const double elapsedBefore = backend.ElapsedSeconds();
        if (!backend.Step()) break;
        // A paused window runs no frame.
        if (started && backend.Frames() > framesBefore) {
            ++_gameFrames;
            _gameElapsed += backend.ElapsedSeconds() - elapsedBefore;
        }
    }
    if (_startupFailed()) {
        headless.Shutdown();
        return 3;
    }
    bool endOk = true;
    for (const auto& listener : _endListeners) endOk = listener(GameSeconds()) && endOk;
    EndRun(backend.IsPaused());
    headless.Shutdown();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const int status = WriteSummary(wall);
    return status != 0 ? status : (endOk ? 0 : 1);
}

void HeadlessRunner::EndRun(bool inBackground) {
    // As on a phone sent to the background: pause once, then quit, so the
    // profile is saved the way a device saves it. A run that ends paused is
    // in the background already, as is a window closed while minimised.
    if (!_paused && !inBackground) Engine::FrameLoop::DeliverPause(true);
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
