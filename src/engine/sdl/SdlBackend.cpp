/*
 * Runs the game inside an SDL window: it opens the window and renderer, feeds events to the
 * translator, and turns elapsed time into frames. Each Step polls events first, then either waits
 * while paused or runs one frame through FrameLoop, whose Draw phase calls back into this class to
 * draw and present. Two clocks are kept: the sum of frame deltas, which is capped per frame, and
 * real time since Init. In fixed-step mode both are simulated, no pacing takes place, and drawing
 * is skipped unless a screenshot is wanted.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/sdl/ISdlFrameDrawer.h"
#include "engine/sdl/SdlScreenshot.h"

namespace Engine {
namespace {

// A frame never advances the game by more than this, however long the
// machine stalled (a dragged window, a debugger); real time still runs on.
constexpr float kMaxFrameSeconds = 0.1f;
// How long a paused window sleeps waiting for an event.
constexpr int kPausedWaitMilliseconds = 100;

// The driver name can be null when SDL has no video driver running, and strcmp must not be given
// null.
bool IsOffscreenDriver(const char* driver) {
    return driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

}  // namespace

SdlBackend::SdlBackend(SdlBackendOptions options) : _options(std::move(options)) {}

SdlBackend::~SdlBackend() { Shutdown(); }

bool SdlBackend::Init() {
    _error.clear();
    // Without this hint SDL may also report the mouse as a finger, and one click would reach the
    // game as two pointers. The hints are set before the video subsystem starts.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, _options.title.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        _error = fmt::format("No video device: {0}", SDL_GetError());
        return false;
    }
    _initialized = true;
    // An explicit option wins; otherwise the driver decides. This has to follow SDL_InitSubSystem,
    // which picks the driver, and precede window creation, which depends on the mode.
    _fixedStep = _options.fixedStep.value_or(IsOffscreenDriver(SDL_GetCurrentVideoDriver()));
    if (!CreateWindowAndRenderer()) {
        // Releases whatever was created before the failure. Shutdown leaves _error alone, so the
        // reason can still be read.
        Shutdown();
        return false;
    }
    RefreshSurface();
    // The handler captures this, so it must be removed before the object goes away; Shutdown does
    // that.
    _drawHandler = FrameLoop::AddHandler(FramePhase::Draw, [this] { DrawAndPresent(); });
    _elapsed = 0.0;
    _frames = 0;
    _start = _lastFrame = std::chrono::steady_clock::now();
    return true;
}

bool SdlBackend::CreateWindowAndRenderer() {
    int width = std::max(1, _options.width);
    int height = std::max(1, _options.height);
    SDL_Rect usable{};
    // On a real screen the window fits inside the desktop, keeping its shape.
    if (!_fixedStep && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && height > usable.h * 9 / 10) {
        // Nine tenths of the usable height leaves room for the title bar. With 540 x 960 and 1000
        // usable, the height becomes 900 and the width 540 * 900 / 960 = 506 in integer
        // arithmetic.
        const int fitted = usable.h * 9 / 10;
        width = std::max(1, width * fitted / height);
        height = fitted;
    }
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) {
        _error = fmt::format("Cannot open a window: {0}", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(_window, 1, 1);
    const Uint32 accelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    if (!_fixedStep) _renderer = SDL_CreateRenderer(_window, -1, accelerated);
    // Reached directly in fixed-step mode, and as the fallback when no accelerated renderer can be
    // made. This renderer is created without vsync, so Pace alone holds the frame rate.
    if (_renderer == nullptr) _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    if (_renderer == nullptr) {
        _error = fmt::format("No renderer for the window: {0}", SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    return true;
}

// Tears down in reverse order: the draw handler first, since it uses the renderer, then the
// renderer, then its window. Each field is reset, so a second call, such as the destructor's after
// an explicit one, does nothing.
void SdlBackend::Shutdown() {
    if (_drawHandler != 0) {
        FrameLoop::RemoveHandler(_drawHandler);
        _drawHandler = 0;
    }
    if (_renderer != nullptr) SDL_DestroyRenderer(_renderer);
    if (_window != nullptr) SDL_DestroyWindow(_window);
    _renderer = nullptr;
    _window = nullptr;
    if (_initialized) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    _initialized = false;
}

// Returns false when the run should end, on a close request or when the game asks to quit. A
// paused step still returns true, so the caller keeps stepping.
bool SdlBackend::Step() {
    PollEvents();
    if (_events.CloseRequested()) return false;
    if (_events.IsPaused()) {
        // The exposed flag is not read while frames run, so one set earlier causes a redraw on the
        // first paused step. This redraws the current state without advancing the game.
        if (_events.TakeExposed() && !_fixedStep) DrawAndPresent();
        // Sleeps until something happens instead of spinning a core. (The
        // event is taken here: waiting without taking it loses later events.)
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, kPausedWaitMilliseconds) != 0) _events.Handle(event);
        // Makes the next NextDelta ignore the time spent paused.
        _resumed = true;
        return !FrameLoop::QuitRequested();
    }
    const auto frameStart = std::chrono::steady_clock::now();
    const float delta = NextDelta();
    _elapsed += delta;
    // The second argument is the real-time clock; in fixed-step mode it is simulated time plus
    // whatever AdvanceRealtime added.
    FrameLoop::RunFrame(delta, _fixedStep ? _elapsed + _background : RealSeconds());
    ++_frames;
#ifndef __EMSCRIPTEN__
    // In the browser the page's animation frame paces the loop; waiting here would stall the page.
    if (!_fixedStep) Pace(frameStart);
#else
    static_cast<void>(frameStart);
#endif
    return !FrameLoop::QuitRequested();
}

void SdlBackend::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) _events.Handle(event);
    // Read once after the queue is empty, so a burst of resize events costs one refresh, and the
    // new size is known before the frame runs.
    if (_events.TakeSurfaceChanged()) RefreshSurface();
}

void SdlBackend::RefreshSurface() {
    int windowWidth = 0;
    int windowHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    // If the renderer cannot tell its output size, one point is taken as one pixel.
    if (SDL_GetRendererOutputSize(_renderer, &pixelWidth, &pixelHeight) != 0 || pixelWidth <= 0 || pixelHeight <= 0) {
        pixelWidth = windowWidth;
        pixelHeight = windowHeight;
    }
    _events.SetSurface(windowWidth, windowHeight, pixelWidth, pixelHeight);
    Screen::SetSize(pixelWidth, pixelHeight);
}

float SdlBackend::NextDelta() {
    // Fixed steps follow --fps exactly, as a headless run does.
    if (_fixedStep) return 1.0f / static_cast<float>(_options.fps > 0 ? _options.fps : 60);
    const float step = 1.0f / static_cast<float>(TargetFps());
    const auto now = std::chrono::steady_clock::now();
    const float measured = std::chrono::duration<float>(now - _lastFrame).count();
    // Updated before the resume check, so the frame after the resumed one measures from here and
    // not from before the pause.
    _lastFrame = now;
    // The first frame after a pause advances one step; the real clock shows the time away.
    if (_resumed) {
        _resumed = false;
        return step;
    }
    // A stall of 2 seconds advances the game by 0.1.
    return std::clamp(measured, 0.0f, kMaxFrameSeconds);
}

// Sleeps out the rest of the frame's time, counted from its start: at 30 fps a frame that took 10
// ms waits about 23 ms more. When the time has already passed, the call returns at once.
void SdlBackend::Pace(std::chrono::steady_clock::time_point frameStart) const {
    const auto due = frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(1.0 / TargetFps()));
    // Vsync usually holds the frame already; this keeps faster screens at the target rate.
    std::this_thread::sleep_until(due);
}

// The game's own setting comes first, then the option, then 60. The result is always positive, so
// callers can divide by it.
int SdlBackend::TargetFps() const {
    const int target = Platform::TargetFrameRate();
    if (target > 0) return target;
    return _options.fps > 0 ? _options.fps : 60;
}

double SdlBackend::RealSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

void SdlBackend::Draw() {
    if (_drawer != nullptr) {
        _drawer->DrawFrame(*_renderer);
    } else {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
}

void SdlBackend::DrawAndPresent() {
    if (_renderer == nullptr) return;
    // Nobody sees an offscreen window: only frames that are saved get drawn.
    if (_fixedStep && _pendingScreenshot.empty()) return;
    Draw();
    if (!_pendingScreenshot.empty()) {
        // Saved before presenting, because the back buffer's content is not reliable after
        // SDL_RenderPresent. The request is cleared even if saving fails, so it is not retried
        // every frame.
        SaveScreenshot(_pendingScreenshot);
        _pendingScreenshot.clear();
    }
    SDL_RenderPresent(_renderer);
}

// Holds one request: a second call before the next drawn frame replaces the path, and an empty
// path means none.
void SdlBackend::RequestScreenshot(std::string path) { _pendingScreenshot = std::move(path); }

// Draws directly instead of through DrawAndPresent, so it also works in fixed-step mode with no
// request pending, and leaves a pending request in place.
bool SdlBackend::CaptureFrame(const std::string& path) {
    if (_renderer == nullptr) {
        _screenshotError = "there is no window to take a picture of";
        return false;
    }
    Draw();
    SaveScreenshot(path);
    SDL_RenderPresent(_renderer);
    // SaveScreenshot clears the error on success and sets it on failure, so this reflects the save
    // just made.
    return _screenshotError.empty();
}

void SdlBackend::SaveScreenshot(const std::string& path) {
    std::string error;
    if (SdlScreenshot::Save(*_renderer, path, error)) {
        // Stays true once any save has succeeded; a later failure shows in the error text alone.
        _screenshotSaved = true;
        _screenshotError.clear();
        Debug::Log(fmt::format("[SdlBackend] Screenshot saved to {0}", path));
    } else {
        _screenshotError = error;
        Debug::LogError(fmt::format("[SdlBackend] Cannot save the screenshot: {0}", error));
    }
}

}  // namespace Engine
