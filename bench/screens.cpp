// The interface in the whole game, headless and in-process: a frame with
// the HUD and the upgrades window open (target: at most 25 us, and no
// allocation while no text changes), and a tap routed to the window's buy
// button through the pointer routing (target: no allocation).
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "balance/remote/ConfigClient.h"
#include "core/services/SL.h"
#include "core/signals/ISignalBus.h"
#include "core/signals/WindowSignals.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "screens/buttons/ButtonScaleAnimation.h"
#include "screens/upgrades/UpgradesWindow.h"
#include "startup/GameLauncher.h"
#include "ui/windows/WindowsManager.h"

namespace {

constexpr float Step = 1.0f / 60.0f;
double g_clock = 0.0;

void Frame() { Engine::FrameLoop::RunFrame(Step, g_clock += Step); }

std::string SourceDir() {
    const char* dir = std::getenv("BISTRO_SOURCE_DIR");
    return dir != nullptr ? dir : std::filesystem::current_path().string();
}

// The game started on the repository's content with the upgrades window
// open and settled; false when the start-up stopped.
bool StartWithUpgradesWindow(const std::string& data) {
    setenv("BISTRO_PROBE_URL", "http://127.0.0.1:9/", 1);
    setenv("BISTRO_GEOIP_URL", "http://127.0.0.1:9/", 1);
    Engine::Debug::SetQuiet(true);
    Engine::Debug::SetConsoleEnabled(false);
    Game::GameLauncher::ResetForTests();
    g_clock = 0.0;  // each start-up begins a fresh clock
    const std::string content = SourceDir() + "/content";
    Engine::Platform::SetContentDirectory(content);
    Engine::Platform::SetDataDirectory(data);
    Game::ConfigClient::SetDocumentsDirectory(content + "/config");
    Game::GameLauncher::Launch();
    for (int i = 0; i < 10000 && !Game::GameLauncher::IsGameStarted(); ++i) {
        if (Game::GameLauncher::HasFailed()) return false;
        Frame();
    }
    Game::Services::SL::Resolve<Game::Signals::ISignalBus>().Fire(
        Game::Signals::WindowSignals::Open(Models::WindowType::Upgrade));
    for (int i = 0; i < 120; ++i) Frame();
    return Velto::Windows::WindowsManager::Instance()->IsOpened<Game::Ui::Upgrades::UpgradesWindow>();
}

void Stop(const std::string& data) {
    Game::GameLauncher::ResetForTests();
    Engine::Debug::SetConsoleEnabled(true);
    std::filesystem::remove_all(data);
}

std::string DataDir(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

void BM_GameFrameWithHudAndUpgradesWindow(benchmark::State& state) {
    const std::string data = DataDir("bistro-bench-screens-frame");
    if (!StartWithUpgradesWindow(data)) {
        state.SkipWithError(Game::GameLauncher::FailureText().c_str());
        Stop(data);
        return;
    }
    const std::int64_t before = BenchSupport::Allocations();
    std::int64_t frames = 0;
    for (auto _ : state) {
        Frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames > 0 ? static_cast<double>(BenchSupport::Allocations() - before) / static_cast<double>(frames) : 0.0;
    state.counters["target_us"] = 25;
    Stop(data);
}
BENCHMARK(BM_GameFrameWithHudAndUpgradesWindow)->Unit(benchmark::kMicrosecond);

// Taps on the buy button of the Attack row, which the new player cannot
// afford: each is hit-tested and routed (down, up, click) to the button,
// which refuses it, so no text changes. With `animated` the button's press
// animation plays too; its tweens are allocated per press, apart from the
// routing, which allocates nothing.
void TapBuyButton(benchmark::State& state, bool animated) {
    const std::string data = DataDir("bistro-bench-screens-tap");
    if (!StartWithUpgradesWindow(data)) {
        state.SkipWithError(Game::GameLauncher::FailureText().c_str());
        Stop(data);
        return;
    }
    auto* window = Velto::Windows::WindowsManager::Instance()->GetCurrentWindow(typeid(Game::Ui::Upgrades::UpgradesWindow));
    Engine::SceneObject* button = window->GetSceneObject().Find("Panel/Rows/Attack/BuyButton");
    button->GetComponent<Game::Ui::ButtonScaleAnimation>()->SetEnabled(animated);
    const Engine::Vector2 at = button->GetComponent<Engine::RectTransform>()->ScreenRect().Center();
    // Warm up the routing's lists.
    Engine::Input::QueuePointerDown(at.x, at.y, 0);
    Engine::Input::QueuePointerUp(at.x, at.y, 0);
    Frame();
    const std::int64_t before = BenchSupport::Allocations();
    std::int64_t taps = 0;
    for (auto _ : state) {
        Engine::Input::QueuePointerDown(at.x, at.y, 0);
        Engine::Input::QueuePointerUp(at.x, at.y, 0);
        Engine::Input::ApplyQueued();
        ++taps;
    }
    state.counters["allocs_per_tap"] =
        taps > 0 ? static_cast<double>(BenchSupport::Allocations() - before) / static_cast<double>(taps) : 0.0;
    Stop(data);
}

void BM_TapRoutedToABuyButton(benchmark::State& state) { TapBuyButton(state, false); }
BENCHMARK(BM_TapRoutedToABuyButton)->Unit(benchmark::kMicrosecond);

void BM_TapWithThePressAnimation(benchmark::State& state) { TapBuyButton(state, true); }
BENCHMARK(BM_TapWithThePressAnimation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
