// Drawing one frame of the running game (the restaurant with its guests and
// the HUD) with SDL's software renderer, at a landscape and a portrait phone
// size; and the heap allocations of a drawn frame once its texts are cached
// (counted by replacing the global allocator here only).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "support/AllocationCounter.h"

#include "app/ProgramSetup.h"
#include "app/RunnerOptions.h"
#include "economy/runner/EconomyCommands.h"
#include "engine/loop/HeadlessBackend.h"
#include "engine/platform/Screen.h"
#include "render/FrameRenderer.h"
#include "startup/GameLauncher.h"

namespace {

// Frames of play before measuring, so guests fill the room.
constexpr int kWarmUpFrames = 60 * 45;

// The game started once for every benchmark of this binary. Window
// surfaces are 32-bit ARGB, and so is the surface drawn into here.
bool StartGame() {
    static bool started = [] {
        App::RunnerOptions options;
        options.quiet = true;
        options.seed = 1;
        if (!App::ProgramSetup::ApplyPlatformOptions(options) || !App::ProgramSetup::CheckBalance(options)) return false;
        App::ProgramSetup::UseOfflineNetworkDefaults();
        Game::GameLauncher::Launch();
        static Engine::HeadlessBackend backend(60, 0.0);
        backend.Init();
        for (int i = 0; i < 60 * 30 && !Game::GameLauncher::IsGameStarted(); ++i) backend.Step();
        std::string error;
        Game::EconomyCommands::RunGiveCommand({"Soft", "250"}, error);
        for (int i = 0; i < kWarmUpFrames; ++i) backend.Step();
        return Game::GameLauncher::IsGameStarted();
    }();
    return started;
}

void DrawFrames(benchmark::State& state, int width, int height) {
    if (!StartGame()) {
        state.SkipWithError("the game did not start");
        return;
    }
    Engine::Screen::SetSize(width, height);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    {
        Render::FrameRenderer frame;
        std::string error;
        Render::RenderFailure failure{};
        if (!frame.Init(*renderer, error, failure)) {
            state.SkipWithError(error.c_str());
        } else {
            // The first frames render and cache the texts.
            for (int i = 0; i < 3; ++i) frame.DrawFrame(*renderer);
            const std::int64_t before = BenchSupport::Allocations();
            std::int64_t frames = 0;
            for (auto _ : state) {
                frame.DrawFrame(*renderer);
                ++frames;
            }
            state.counters["allocs_per_frame"] =
                frames > 0 ? static_cast<double>(BenchSupport::Allocations() - before) / static_cast<double>(frames)
                           : 0.0;
            state.counters["world_items"] = static_cast<double>(frame.World().ItemCount());
            state.counters["cached_texts"] = static_cast<double>(frame.Texts().Size());
        }
    }
    SDL_DestroyRenderer(renderer);
}

void BM_DrawFrame1280x720(benchmark::State& state) { DrawFrames(state, 1280, 720); }
void BM_DrawFrame1080x1920(benchmark::State& state) { DrawFrames(state, 1080, 1920); }

}  // namespace

BENCHMARK(BM_DrawFrame1280x720)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFrame1080x1920)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The game goes before static teardown, which it must not outlive.
    Game::GameLauncher::Shutdown();
    return 0;
}
