// The interface in the whole game, headless and in-process: a frame with
// the HUD and the upgrades window open over the running stage (target: at
// most 25 us), the allocations of its frames that change no text and make
// nothing (target: none), and a tap routed to the window's buy button
// through the pointer routing (target: no allocation).
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"
#include "support/ProcessDir.h"

#include <stdlib.h>

#include <filesystem>
#include <string>

#include <unistd.h>
#include <string_view>
#include <vector>

#include "balance/remote/ConfigClient.h"
#include "core/services/SL.h"
#include "core/signals/ISignalBus.h"
#include "core/signals/WindowSignals.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/boss/StageBossController.h"
#include "gameplay/cooking/CookingSystem.h"
#include "gameplay/guests/StageGuestController.h"
#include "gameplay/stage/StageSystem.h"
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
    // Ten seconds on: the window has opened and the start-up's country
    // look-up has given up its retries.
    for (int i = 0; i < 600; ++i) Frame();
    return Velto::Windows::WindowsManager::Instance()->IsOpened<Game::Ui::Upgrades::UpgradesWindow>();
}

void Stop(const std::string& data) {
    Game::GameLauncher::ResetForTests();
    Engine::Debug::SetConsoleEnabled(true);
    std::filesystem::remove_all(data);
}

void BM_GameFrameWithHudAndUpgradesWindow(benchmark::State& state) {
    const std::string data = BenchSupport::ProcessDir("bistro-bench-screens-frame");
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

// A digest of every label's text on screen; equal digests, no text changed.
std::size_t TextDigest() {
    std::size_t digest = 0;
    for (const Engine::Graphic* graphic : Engine::Graphic::Active()) {
        if (const auto* label = dynamic_cast<const Engine::Label*>(graphic)) {
            digest = digest * 31u + std::hash<std::string_view>{}(label->Text());
        }
    }
    return digest;
}

// Guests, dishes made and dishes in the room or at the boss, and the stage's
// state: a frame that changes none of them made or removed no scene object.
std::vector<long long> Population() {
    using Game::Systems::Stage::StageSystem;
    auto& stage = dynamic_cast<StageSystem&>(Game::Services::SL::Resolve<Game::Systems::Stage::IStageSystem>());
    const auto& kitchen =
        dynamic_cast<const Game::Cooking::CookingSystem&>(Game::Services::SL::Resolve<Game::Cooking::ICookingSystem>());
    const auto& guests = stage.GuestsController();
    long long dishes = 0;
    for (const auto& table : guests.RoomController().Model().Tables) dishes += static_cast<long long>(table->FreeDishes.size());
    for (const auto& guest : guests.ListModel().Guests) dishes += guest->Dish != nullptr ? 1 : 0;
    dishes += static_cast<long long>(stage.BossController().TableController().Model().FreeDishes.size());
    dishes += stage.BossController().Model().Dish != nullptr ? 1 : 0;
    return {static_cast<long long>(guests.ListModel().Guests.size()), kitchen.CookedDishesCount(), dishes,
            static_cast<long long>(stage.StageState())};
}

// The same game frame by frame: the allocations of the frames in which no
// text on screen changed and nothing was made or removed (target: none).
void BM_AllocationsInFramesWithoutTextChanges(benchmark::State& state) {
    const std::string data = BenchSupport::ProcessDir("bistro-bench-screens-quiet");
    if (!StartWithUpgradesWindow(data)) {
        state.SkipWithError(Game::GameLauncher::FailureText().c_str());
        Stop(data);
        return;
    }
    std::int64_t quietFrames = 0;
    std::int64_t quietAllocations = 0;
    for (auto _ : state) {
        const std::size_t texts = TextDigest();
        const std::vector<long long> population = Population();
        const std::int64_t allocations = BenchSupport::Allocations();
        Frame();
        const std::int64_t made = BenchSupport::Allocations() - allocations;
        if (TextDigest() == texts && Population() == population) {
            ++quietFrames;
            quietAllocations += made;
        }
    }
    state.counters["quiet_frames"] = static_cast<double>(quietFrames);
    state.counters["quiet_frame_allocations"] = static_cast<double>(quietAllocations);
    Stop(data);
}
BENCHMARK(BM_AllocationsInFramesWithoutTextChanges)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// Taps on the buy button of the Attack row, which the new player cannot
// afford: each is hit-tested and routed (down, up, click) to the button,
// which refuses it, so no text changes. With `animated` the button's press
// animation plays too; its tweens are allocated per press, apart from the
// routing, which allocates nothing.
void TapBuyButton(benchmark::State& state, bool animated) {
    const std::string data = BenchSupport::ProcessDir("bistro-bench-screens-tap");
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
