#pragma once

#include <string>

#include "app/RunnerOptions.h"
#include "engine/sdl/SdlBackend.h"
#include "render/FrameRenderer.h"

namespace App {

class HeadlessRunner;

// The window of a run: the SDL backend with the renderer drawing into it,
// and the screenshot of --screenshot / --shot-at.
class WindowFrontEnd {
public:
    explicit WindowFrontEnd(const RunnerOptions& options);

    // Opens the window and the renderer. 0 when ready; otherwise the exit
    // status (1 no video device, window, renderer or font; 3 a missing atlas
    // image) after one line on standard error naming what is missing.
    int Open();
    // The runner drives this window and takes the screenshot.
    void Attach(HeadlessRunner& runner);
    void Close();

    Engine::SdlBackend& Backend() { return _backend; }
    const Render::FrameRenderer& Renderer() const { return _renderer; }

private:
    void OnFrame(double gameSeconds);
    bool OnEnd();

    const RunnerOptions& _options;
    Engine::SdlBackend _backend;
    Render::FrameRenderer _renderer;
    bool _shotRequested = false;
};

}  // namespace App
