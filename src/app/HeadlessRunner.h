#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/loop/Backend.h"

#include "app/RunSummary.h"
#include "app/RunnerOptions.h"
#include "app/Script.h"
#include "app/ScriptCommands.h"

namespace App {

// Drives the frame loop through a backend: by default the headless one (a
// fixed step of 1/fps, as fast as possible or at --speed times real time),
// or the one given to UseBackend (the window). Script, summary and the
// closing pause are the same for every backend. A run lasts --seconds of
// game time; a visible window without --seconds runs until it is closed.
// Between `pause` and `resume` the application is in the background: no frame
// runs, the runner's clock moves straight on to the next command, and the
// first frame after `resume` reads the real time that passed meanwhile.
class HeadlessRunner {
public:
    explicit HeadlessRunner(const RunnerOptions& options);

    // Game time counts from the first frame in which this answers true
    // (the gameplay scene announced ready); by default from the first frame.
    void SetGameStartedProbe(std::function<bool()> probe) { _gameStarted = std::move(probe); }
    // A start-up that answers true here has stopped: the run ends at once
    // with exit status 3, without the closing pause and without a summary.
    void SetStartupFailedProbe(std::function<bool()> probe) { _startupFailed = std::move(probe); }

    // Runs on `backend` (already started by its owner) instead of a headless
    // one. A real-time backend counts game time from its own clock.
    void UseBackend(Engine::Backend& backend, bool realTime);

    ScriptCommands& Commands() { return _commands; }
    RunSummary& Summary() { return _summary; }

    // Called before every frame of game time, ahead of that frame's script
    // commands, with the game time; not while the application is paused.
    void AddFrameListener(std::function<void(double)> listener) { _frameListeners.push_back(std::move(listener)); }
    // Called once after the last frame, before the closing pause and the
    // summary; false makes the run fail with exit status 1.
    void AddEndListener(std::function<bool(double)> listener) { _endListeners.push_back(std::move(listener)); }

    // Loads the script (if any). False with `error` set when it is malformed.
    bool LoadScript(std::string& error);

    // Runs to the end; returns the process exit status.
    int Run();

    // The runner's clock: the frames' time plus the seconds spent paused.
    double GameSeconds() const {
        return (_realTime ? _gameElapsed : static_cast<double>(_gameFrames) * _step) + _pausedSeconds;
    }
    long long GameFrames() const { return _gameFrames; }

private:
    void RunDueCommands();
    void Pause();
    void Resume();
    // While paused: on to the next command's time, or to the end of the run.
    void SkipPausedTime(double limit);
    double Limit() const;
    // `inBackground`: the window was minimised or left when it closed.
    void EndRun(bool inBackground);
    int WriteSummary(double wallSeconds);

    const RunnerOptions& _options;
    ScriptCommands _commands;
    RunSummary _summary;
    std::optional<Script> _script;
    std::function<bool()> _gameStarted = [] { return true; };
    std::function<bool()> _startupFailed = [] { return false; };
    std::vector<std::function<void(double)>> _frameListeners;
    std::vector<std::function<bool(double)>> _endListeners;
    Engine::Backend* _backend = nullptr;
    bool _realTime = false;
    double _gameElapsed = 0.0;
    double _step;
    long long _gameFrames = 0;
    bool _quit = false;
    bool _paused = false;
    double _pausedAt = 0.0;
    double _pausedSeconds = 0.0;
    double _realtimeToSkip = 0.0;  // handed to the backend before the next frame
};

}  // namespace App
