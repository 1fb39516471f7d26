#pragma once

#include <memory>
#include <string>

#include "app/RunnerOptions.h"

namespace Engine {
class SdlBackend;
}
namespace Render {
class FrameRenderer;
}

namespace App {

// The game in the browser, one animation frame per Step: waits for the
// stored saves, opens the canvas and the renderer, starts the game, then
// runs frames of the window front-end on the page's clock. With --seconds
// the run ends as a headless one does (a last pause saves) and the page
// keeps its last picture.
class WebRunner {
public:
    explicit WebRunner(RunnerOptions options);
    ~WebRunner();
    WebRunner(const WebRunner&) = delete;
    WebRunner& operator=(const WebRunner&) = delete;

    // False once the run is over.
    bool Step();

    // Logs why the game stopped and shows it on the page.
    static void ReportStopped(const std::string& reason);

private:
    bool Launch();
    void EndRun();

    RunnerOptions _options;
    std::unique_ptr<Engine::SdlBackend> _backend;
    std::unique_ptr<Render::FrameRenderer> _renderer;
    bool _launched = false;
    bool _started = false;
    double _startedAt = 0.0;
};

}  // namespace App
