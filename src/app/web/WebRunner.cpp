/*
 * Drives the game from the browser's animation frames. Step calls Launch until the stored saves
 * are ready and the backend, renderer and game are set up; from then on it steps the backend.
 * Played time counts from the first step that finds the game started. Step returns false when the
 * launch or start-up fails, the backend stops or the time limit is reached, and only the last two
 * go through EndRun.
 */
#include "app/web/WebRunner.h"

#include <emscripten.h>

#include <utility>

#include <fmt/format.h>

#include "app/ProgramSetup.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/web/BrowserPage.h"
#include "engine/web/BrowserStorage.h"
#include "render/FrameRenderer.h"
#include "startup/GameLauncher.h"

namespace App {
namespace {

// Tells the page why the game stopped (its shell shows the text).
EM_JS(void, bistro_page_stopped, (const char* reason), {
    if (Module["bistroStopped"]) Module["bistroStopped"](UTF8ToString(reason));
});

}  // namespace

WebRunner::WebRunner(RunnerOptions options) : _options(std::move(options)) {}

// Defined here because the header only forward-declares SdlBackend and FrameRenderer, and
// unique_ptr needs the complete types to delete them.
WebRunner::~WebRunner() = default;

bool WebRunner::Step() {
    if (!_launched) return Launch();
    const bool goOn = _backend->Step();
    // Tested before goOn, so a failed start is reported and does not pass through EndRun, which
    // would deliver a pause and save the settings.
    if (Game::GameLauncher::HasFailed()) {
        ReportStopped("The start-up stopped; the problems are listed in the console.");
        return false;
    }
    // The clock starts here and not at launch, so loading does not use up --seconds: with a start
    // at 4.0 s and a limit of 30, the run ends at the first step at or past 34.0 s.
    if (!_started && Game::GameLauncher::IsGameStarted()) {
        _started = true;
        _startedAt = _backend->ElapsedSeconds();
    }
    const double played = _started ? _backend->ElapsedSeconds() - _startedAt : 0.0;
    if (!goOn || (_started && _options.seconds && played >= *_options.seconds)) {
        EndRun();
        return false;
    }
    return true;
}

bool WebRunner::Launch() {
    // True keeps the loop alive; _launched is still false, so the next Step tries again.
    if (!Engine::BrowserStorage::IsReady()) return true;
    if (Engine::BrowserStorage::HasFailed()) {
        Engine::Debug::LogWarning("[Web] Saves last only until the page is closed");
    }
    // Nothing may read the settings before the stored copy is in place.
    Engine::Settings::Reload();
    ProgramSetup::UseOfflineNetworkDefaults();
    // From here on a failure returns false and Step must not be called again, as it would go
    // straight to the backend.
    _launched = true;
    Engine::SdlBackendOptions backendOptions;
    backendOptions.fps = _options.fps;
    _backend = std::make_unique<Engine::SdlBackend>(backendOptions);
    if (!_backend->Init()) {
        ReportStopped(_backend->Error());
        return false;
    }
    _renderer = std::make_unique<Render::FrameRenderer>();
    std::string error;
    Render::RenderFailure failure = Render::RenderFailure::None;
    if (!_renderer->Init(*_backend->Renderer(), error, failure)) {
        ReportStopped(error);
        return false;
    }
    _backend->SetDrawer(_renderer.get());
    // After the canvas exists: the page's own handlers replace the ones SDL
    // set, which would only report a hidden page once it is shown again.
    Engine::BrowserPage::WatchLifeCycle();
    Game::GameLauncher::Launch();
    return true;
}

void WebRunner::EndRun() {
    // A page that is already paused gets no second pause. The settings are saved last, so a change
    // made by a pause or quit handler is still written.
    if (!Engine::BrowserPage::IsPaused()) Engine::FrameLoop::DeliverPause(true);
    Engine::FrameLoop::DeliverQuit();
    Engine::Settings::Save();
    const double played = _started ? _backend->ElapsedSeconds() - _startedAt : 0.0;
    Engine::Debug::Log(fmt::format("[Web] The run ended after {0:.1f} s of game time", played));
}

void WebRunner::ReportStopped(const std::string& reason) {
    Engine::Debug::LogError(fmt::format("[Web] {0}", reason));
    bistro_page_stopped(reason.c_str());
}

}  // namespace App
