/*
 * Ties the backend and the renderer together for one run. Open must succeed before Attach hands
 * the backend to the runner, and Close undoes Open. A screenshot is requested at a set game time
 * or taken at the end.
 */
#include "app/WindowFrontEnd.h"

#include <iostream>

#include "app/HeadlessRunner.h"

namespace App {
namespace {

Engine::SdlBackendOptions BackendOptions(const RunnerOptions& options) {
    Engine::SdlBackendOptions backend;
    backend.fps = options.fps;
    return backend;
}

}  // namespace

// The options are kept by reference and must outlive this object.
WindowFrontEnd::WindowFrontEnd(const RunnerOptions& options) : _options(options), _backend(BackendOptions(options)) {}

int WindowFrontEnd::Open() {
    if (!_backend.Init()) {
        std::cerr << "bistro: " << _backend.Error() << "\n";
        return 1;
    }
    std::string error;
    Render::RenderFailure failure = Render::RenderFailure::None;
    if (!_renderer.Init(*_backend.Renderer(), error, failure)) {
        std::cerr << "bistro: " << error << "\n";
        // A failed start is undone here, so the caller need not call Close.
        _renderer.Release();
        _backend.Shutdown();
        return failure == Render::RenderFailure::Content ? 3 : 1;
    }
    _backend.SetDrawer(&_renderer);
    return 0;
}

void WindowFrontEnd::Attach(HeadlessRunner& runner) {
    runner.UseBackend(_backend, !_backend.IsFixedStep());
    // The listeners below capture this object, so it must stay alive while the runner can call
    // them.
    if (_options.screenshotFile.empty()) return;
    runner.AddFrameListener([this](double gameSeconds) { OnFrame(gameSeconds); });
    runner.AddEndListener([this](double) { return OnEnd(); });
}

void WindowFrontEnd::OnFrame(double gameSeconds) {
    if (_shotRequested || !_options.shotAt) return;
    // The frame about to run is the first whose game time reaches --shot-at.
    const double step = 1.0 / _options.fps;
    // Half a step absorbs rounding: at 50 fps with a shot at 1.0, a time of 0.98 waits, while
    // 0.9999 counts as reached.
    if (gameSeconds + step * 0.5 < *_options.shotAt) return;
    _shotRequested = true;
    _backend.RequestScreenshot(_options.screenshotFile);
}

bool WindowFrontEnd::OnEnd() {
    // Without --shot-at (or when the run ended first) the last frame is saved.
    if (!_backend.ScreenshotSaved() && _backend.ScreenshotError().empty()) {
        _backend.CaptureFrame(_options.screenshotFile);
    }
    return _backend.ScreenshotError().empty();
}

void WindowFrontEnd::Close() {
    // The drawer is detached first, so the backend holds no pointer to a released renderer.
    _backend.SetDrawer(nullptr);
    _renderer.Release();
    _backend.Shutdown();
}

}  // namespace App
