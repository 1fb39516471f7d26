// Drawing one frame of the running game with SDL's software renderer, at a
// landscape and a portrait phone size: a full room built by the real game
// (every seat taken, the queues full, dishes on the tables, numbers
// floating, coins and puffs) under the HUD. The game plays one frame between
// two drawn frames, outside the timing. Heap allocations are counted while
// drawing (by replacing the global allocator here only); a frame that
// renders a text it has not drawn before, or composes a widget picture at a
// new size or colour (a bar easing to a new width), may allocate; the others
// must not. layer_redraws counts the frames that drew the still layer
// into its cache rather than copying it.
// Targets: ≤ 4 ms at 1280×720, ≤ 8 ms at 1080×1920, allocs_other_frames 0.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "support/AllocationCounter.h"
#include "support/StageGame.h"

#include "engine/platform/Screen.h"
#include "gameplay/guests/StageGuestController.h"
#include "render/FrameRenderer.h"

namespace {

using BenchSupport::StageGame;

// Seconds of play before measuring: every seat taken and the queues full.
constexpr double kWarmUpSeconds = 40.0;

// Made once for both sizes; it goes before static teardown, which the game must not outlive.
std::unique_ptr<StageGame> g_room;

StageGame& FullRoom() {
    if (!g_room) {
        g_room = std::make_unique<StageGame>(BenchSupport::FullRoomContent());
        if (g_room->Started()) g_room->Seconds(kWarmUpSeconds);
    }
    return *g_room;
}

void DrawFrames(benchmark::State& state, int width, int height, double targetMs) {
    StageGame& game = FullRoom();
    if (!game.Started()) return state.SkipWithError("the game did not start");
    Engine::Screen::SetSize(width, height);
    game.Frame();  // the layout and the camera take the new size
    // Window surfaces are 32-bit ARGB, and so is the surface drawn into here.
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
            // A few seconds drawn first render the texts and pictures on screen.
            for (int i = 0; i < 180; ++i) {
                game.Frame();
                frame.DrawFrame(*renderer);
            }
            const std::int64_t redrawsBefore = frame.LayerRedraws();
            std::int64_t frames = 0;
            std::int64_t allocations = 0;
            std::int64_t framesWithNewPictures = 0;
            std::int64_t allocationsInOtherFrames = 0;
            for (auto _ : state) {
                state.PauseTiming();
                game.Frame();
                const std::int64_t made = frame.Texts().RenderedCount() + frame.Images().ComposedCount();
                const std::int64_t before = BenchSupport::Allocations();
                state.ResumeTiming();
                frame.DrawFrame(*renderer);
                const std::int64_t spent = BenchSupport::Allocations() - before;
                ++frames;
                allocations += spent;
                if (frame.Texts().RenderedCount() + frame.Images().ComposedCount() != made) {
                    ++framesWithNewPictures;
                } else {
                    allocationsInOtherFrames += spent;
                }
            }
            const auto& guests = game.Stage().GuestsController();
            std::size_t queued = 0;
            for (const auto& queue : guests.QueueProvider().Queues()) queued += static_cast<std::size_t>(queue->Count());
            state.counters["guests"] = static_cast<double>(guests.ListModel().Guests.size());
            state.counters["queued"] = static_cast<double>(queued);
            state.counters["world_items"] = static_cast<double>(frame.World().ItemCount());
            state.counters["cached_texts"] = static_cast<double>(frame.Texts().Size());
            state.counters["allocs_per_frame"] =
                frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
            state.counters["frames_new_text_or_picture"] = static_cast<double>(framesWithNewPictures);
            state.counters["allocs_other_frames"] = static_cast<double>(allocationsInOtherFrames);
            state.counters["layer_redraws"] = static_cast<double>(frame.LayerRedraws() - redrawsBefore);
            state.counters["target_ms"] = targetMs;
        }
    }
    SDL_DestroyRenderer(renderer);
}

void BM_DrawFullRoom1280x720(benchmark::State& state) { DrawFrames(state, 1280, 720, 4.0); }
void BM_DrawFullRoom1080x1920(benchmark::State& state) { DrawFrames(state, 1080, 1920, 8.0); }

}  // namespace

BENCHMARK(BM_DrawFullRoom1280x720)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFullRoom1080x1920)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_room.reset();
    return 0;
}
