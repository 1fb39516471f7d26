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

    // Called after every game frame with the game time at its end.
    void AddFrameObserver(std::function<void(double)> observer) { _frameObservers.push_back(std::move(observer)); }

    ScriptCommands& Commands() { return _commands; }
    RunSummary& Summary() { return _summary; }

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
    std::vector<std::function<void(double)>> _frameObservers;
    std::function<bool()> _gameStarted = [] { return true; };
    std::function<bool()> _startupFailed = [] { return false; };
    double _step;
    long long _gameFrames = 0;
    bool _quit = false;
};

}  // namespace App
