#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/RunSummary.h"
#include "app/RunnerOptions.h"
#include "app/Script.h"
#include "app/ScriptCommands.h"

namespace App {

// Drives the frame loop without a window: a fixed step of 1/fps, as fast as
// possible or at --speed times real time, for --seconds of game time.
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

    // Called at the start of every frame of game time, before that frame's
    // script commands, with the game time.
    void AddFrameListener(std::function<void(double)> listener) { _frameListeners.push_back(std::move(listener)); }
    // Called once when the run ends, before the summary is written; false
    // makes the run fail with exit status 1.
    void AddEndListener(std::function<bool(double)> listener) { _endListeners.push_back(std::move(listener)); }

    // Loads the script (if any). False with `error` set when it is malformed.
    bool LoadScript(std::string& error);

    // Runs to the end; returns the process exit status.
    int Run();

    double GameSeconds() const { return _gameFrames * _step; }
    long long GameFrames() const { return _gameFrames; }

private:
    void RunDueCommands();
    void EndRun();
    int WriteSummary(double wallSeconds);

    const RunnerOptions& _options;
    ScriptCommands _commands;
    RunSummary _summary;
    std::optional<Script> _script;
    std::function<bool()> _gameStarted = [] { return true; };
    std::function<bool()> _startupFailed = [] { return false; };
    std::vector<std::function<void(double)>> _frameListeners;
    std::vector<std::function<bool(double)>> _endListeners;
    double _step;
    long long _gameFrames = 0;
    bool _quit = false;
};

}  // namespace App
