#pragma once

#include "app/RunnerOptions.h"

namespace App {

// The game in the browser, one animation frame per Step: waits for the
// stored saves, starts the game, then runs frames on the page's clock.
// With --seconds the run ends as a headless one does (a last pause saves),
// and the page keeps its last picture.
class WebRunner {
public:
    explicit WebRunner(RunnerOptions options);

    // False once the run is over.
    bool Step();

private:
    bool Launch();
    void RunFrame();
    void EndRun();
    void Stop(const char* reason);

    RunnerOptions _options;
    bool _launched = false;
    bool _started = false;
    double _lastNow = 0.0;
    double _clock = 0.0;
    double _gameSeconds = 0.0;
};

}  // namespace App
