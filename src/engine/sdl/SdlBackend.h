#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/loop/Backend.h"
#include "engine/sdl/SdlEventTranslator.h"

struct SDL_Renderer;
struct SDL_Window;

namespace Engine {

class ISdlFrameDrawer;

struct SdlBackendOptions {
    std::string title = "Bistro";
    // Window size in points; a real display shrinks it to fit.
    int width = 540;
    int height = 960;
    // Frame rate when the game sets none (Platform::TargetFrameRate).
    int fps = 60;
    // Fixed steps of 1/fps, as fast as possible, and frames drawn only when a
    // screenshot asks for one. Default: on for SDL's dummy and offscreen video
    // drivers, where nobody sees the window.
    std::optional<bool> fixedStep;
};

// The window front-end: an SDL window and renderer, SDL events turned into
// engine input and application events, frames paced to the target frame
// rate and presented with vsync. While the window is minimised, unfocused or
// in the background no frame runs and the backend waits for events.
class SdlBackend : public Backend {
public:
    explicit SdlBackend(SdlBackendOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False with Error() naming what is missing (video device, window, renderer).
    bool Init() override;
    void Shutdown() override;
    bool Step() override;
    double ElapsedSeconds() const override { return _elapsed; }
    long long Frames() const override { return _frames; }
    // Fixed steps keep a simulated clock that moves on; the real clock moves by itself.
    void AdvanceRealtime(double seconds) override { _background += seconds > 0.0 ? seconds : 0.0; }
    bool IsPaused() const override { return _events.IsPaused(); }

    const std::string& Error() const { return _error; }
    SDL_Window* Window() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    bool IsFixedStep() const { return _fixedStep; }
    void SetDrawer(ISdlFrameDrawer* drawer) { _drawer = drawer; }

    // The next drawn frame is saved as a PNG at `path`.
    void RequestScreenshot(std::string path);
    // Draws the current state once more and saves it (the last frame of a run).
    bool CaptureFrame(const std::string& path);
    // Empty while no screenshot failed.
    const std::string& ScreenshotError() const { return _screenshotError; }
    bool ScreenshotSaved() const { return _screenshotSaved; }

private:
    bool CreateWindowAndRenderer();
    void PollEvents();
    void RefreshSurface();
    float NextDelta();
    void Pace(std::chrono::steady_clock::time_point frameStart) const;
    void DrawAndPresent();
    void Draw();
    void SaveScreenshot(const std::string& path);
    double RealSeconds() const;
    int TargetFps() const;

    SdlBackendOptions _options;
    SdlEventTranslator _events;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    ISdlFrameDrawer* _drawer = nullptr;
    std::string _error;
    std::string _pendingScreenshot;
    std::string _screenshotError;
    bool _screenshotSaved = false;
    bool _initialized = false;
    bool _fixedStep = false;
    bool _resumed = false;
    int _drawHandler = 0;
    double _elapsed = 0.0;
    double _background = 0.0;
    long long _frames = 0;
    std::chrono::steady_clock::time_point _start{};
    std::chrono::steady_clock::time_point _lastFrame{};
};

}  // namespace Engine
