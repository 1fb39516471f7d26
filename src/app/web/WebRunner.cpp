#include "app/web/WebRunner.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "app/ProgramSetup.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"
#include "engine/web/BrowserPage.h"
#include "engine/web/BrowserStorage.h"
#include "startup/GameLauncher.h"

namespace App {
namespace {

// A frame after a long stall (a hidden page, a slow tab) advances at most
// this much, as a device waking up does.
constexpr double kMaxFrameSeconds = 0.25;

double NowSeconds() { return emscripten_get_now() / 1000.0; }

// Tells the page why the game stopped (its shell shows the text).
EM_JS(void, bistro_page_stopped, (const char* reason), {
    if (Module["bistroStopped"]) Module["bistroStopped"](UTF8ToString(reason));
});

}  // namespace

WebRunner::WebRunner(RunnerOptions options) : _options(std::move(options)) {}

bool WebRunner::Step() {
    if (!_launched) return Launch();
    RunFrame();
    if (Game::GameLauncher::HasFailed()) {
        Stop("The start-up stopped; the problems are listed in the console.");
        return false;
    }
    if (Engine::FrameLoop::QuitRequested()) {
        EndRun();
        return false;
    }
    if (_started && _options.seconds && _gameSeconds >= *_options.seconds) {
        EndRun();
        return false;
    }
    return true;
}

bool WebRunner::Launch() {
    if (!Engine::BrowserStorage::IsReady()) return true;
    if (Engine::BrowserStorage::HasFailed()) {
        Engine::Debug::LogWarning("[Web] Saves last only until the page is closed");
    }
    // Nothing may read the settings before the stored copy is in place.
    Engine::Settings::Reload();
    ProgramSetup::UseOfflineNetworkDefaults();
    _launched = true;
    _lastNow = NowSeconds();
    Game::GameLauncher::Launch();
    return true;
}

void WebRunner::RunFrame() {
    const double now = NowSeconds();
    const double delta = std::clamp(now - _lastNow, 0.0, kMaxFrameSeconds);
    _lastNow = now;
    _clock += delta;
    Engine::FrameLoop::RunFrame(static_cast<float>(delta), _clock);
    if (!_started && Game::GameLauncher::IsGameStarted()) {
        _started = true;
        return;
    }
    if (_started) _gameSeconds += delta;
}

void WebRunner::EndRun() {
    if (!Engine::BrowserPage::IsPaused()) Engine::FrameLoop::DeliverPause(true);
    Engine::FrameLoop::DeliverQuit();
    Engine::Settings::Save();
    Engine::Debug::Log(fmt::format("[Web] The run ended after {0:.1f} s of game time", _gameSeconds));
}

void WebRunner::Stop(const char* reason) {
    Engine::Debug::LogError(fmt::format("[Web] {0}", reason));
    bistro_page_stopped(reason);
}

}  // namespace App
