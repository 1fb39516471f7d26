#pragma once

#include <functional>
#include <optional>

#include "app/RunSummary.h"
#include "app/RunnerOptions.h"
#include "app/Script.h"
#include "app/ScriptCommands.h"

namespace App {

// Drives the frame loop without a window: a fixed step of 1/fps, as fast as
// possible or at --speed times real time, for --seconds of game time.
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

    ScriptCommands& Commands() { return _commands; }
    RunSummary& Summary() { return _summary; }

    // Loads the script (if any). False with `error` set when it is malformed.
    bool LoadScript(std::string& error);

    // Runs to the end; returns the process exit status.
    int Run();

    // The runner's clock: the frames' steps plus the seconds spent paused.
    double GameSeconds() const { return _gameFrames * _step + _pausedSeconds; }
    long long GameFrames() const { return _gameFrames; }

private:
    void RunDueCommands();
    void Pause();
    void Resume();
    // While paused: on to the next command's time, or to the end of the run.
    void SkipPausedTime(double limit);
    void EndRun();
    int WriteSummary(double wallSeconds);

    const RunnerOptions& _options;
    ScriptCommands _commands;
    RunSummary _summary;
    std::optional<Script> _script;
    std::function<bool()> _gameStarted = [] { return true; };
    std::function<bool()> _startupFailed = [] { return false; };
    double _step;
    long long _gameFrames = 0;
    bool _quit = false;
    bool _paused = false;
    double _pausedAt = 0.0;
    double _pausedSeconds = 0.0;
    double _realtimeToSkip = 0.0;  // handed to the backend before the next frame
};

}  // namespace App
