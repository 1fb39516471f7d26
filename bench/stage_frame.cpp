// Whole game frames of the stage gameplay, headless and in-process, with all
// systems and views: the guests phase with a full room (every seat taken,
// queues full, dishes on the tables, numbers floating), the boss phase, and
// one hour of game time with the greedy player.
// Targets: guests frame ≤ 15 µs, boss frame ≤ 10 µs, no allocation in a frame
// that makes or removes no guest, dish or boss, an hour in ≤ 1.5 s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "gameplay/boss/StageBossController.h"
#include "gameplay/guests/StageGuestController.h"
#include "gameplay/runner/GreedyPlayer.h"
#include "support/AllocationCounter.h"
#include "support/StageGame.h"

namespace {

using BenchSupport::PatchedContent;
using BenchSupport::SourceDir;
using BenchSupport::StageGame;
using Game::Systems::Stage::StageSystem;

constexpr float Step = StageGame::Step;

// Guests, dishes made and dishes in the room or at the boss: a frame that
// changes none of them made or removed nothing.
std::vector<long long> Population(StageGame& game) {
    const auto& guests = game.Stage().GuestsController();
    long long dishes = 0;
    for (const auto& table : guests.RoomController().Model().Tables) dishes += static_cast<long long>(table->FreeDishes.size());
    for (const auto& guest : guests.ListModel().Guests) dishes += guest->Dish != nullptr ? 1 : 0;
    dishes += static_cast<long long>(game.Stage().BossController().TableController().Model().FreeDishes.size());
    dishes += game.Stage().BossController().Model().Dish != nullptr ? 1 : 0;
    return {static_cast<long long>(guests.ListModel().Guests.size()), game.Kitchen().CookedDishesCount(), dishes,
            static_cast<long long>(game.Stage().StageState())};
}

// Measures frames; counts the allocations of frames that changed no population.
void MeasureFrames(benchmark::State& state, StageGame& game) {
    long long quietFrames = 0;
    long long quietAllocations = 0;
    for (auto _ : state) {
        const auto before = Population(game);
        const auto allocations = BenchSupport::Allocations();
        game.Frame();
        const auto spent = BenchSupport::Allocations() - allocations;
        if (Population(game) == before) {
            ++quietFrames;
            quietAllocations += spent;
        }
    }
    state.counters["quiet_frames"] = static_cast<double>(quietFrames);
    state.counters["quiet_frame_allocations"] = static_cast<double>(quietAllocations);
}

void BM_GuestsPhaseFullRoomFrame(benchmark::State& state) {
    // Guests that never finish, arriving fast: the room and queues fill up.
    StageGame game(BenchSupport::FullRoomContent());
    if (!game.Started()) return state.SkipWithError("the start-up stopped");
    game.Seconds(40.0);
    const auto& guests = game.Stage().GuestsController();
    std::size_t queued = 0;
    for (const auto& queue : guests.QueueProvider().Queues()) queued += static_cast<std::size_t>(queue->Count());
    state.counters["guests"] = static_cast<double>(guests.ListModel().Guests.size());
    state.counters["queued"] = static_cast<double>(queued);
    MeasureFrames(state, game);
    state.counters["target_us"] = 15;
}
BENCHMARK(BM_GuestsPhaseFullRoomFrame)->Unit(benchmark::kMicrosecond);

void BM_BossPhaseFrame(benchmark::State& state) {
    StageGame game(PatchedContent("boss", {{"StageData.json", "wavesAmount", 1},
                                      {"StageData.json", "foesPerWaveAmount", 1},
                                      {"StageBossConfig.json", "healthDefault", 100000000},
                                      {"StageBossConfig.json", "timeToEat", 1000000.0}}));
    if (!game.Started()) return state.SkipWithError("the start-up stopped");
    for (int i = 0; i < 60 * 120 && game.Stage().StageState() != ::Game::StageState::BossFight; ++i) game.Frame();
    if (game.Stage().StageState() != ::Game::StageState::BossFight) return state.SkipWithError("no boss fight");
    game.Seconds(5.0);
    MeasureFrames(state, game);
    state.counters["target_us"] = 10;
}
BENCHMARK(BM_BossPhaseFrame)->Unit(benchmark::kMicrosecond);

void BM_GreedyHour(benchmark::State& state) {
    int stageIndex = 0;
    double wall = 0.0;
    for (auto _ : state) {
        StageGame game(SourceDir() + "/content");
        if (!game.Started()) return state.SkipWithError("the start-up stopped");
        ::Game::Runner::GreedyPlayer player;
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 1; frame <= 60 * 3600; ++frame) {
            game.Frame();
            player.OnFrame(frame * static_cast<double>(Step));
        }
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        stageIndex = game.Stage().StageIndex();
    }
    state.counters["stage_index"] = stageIndex;
    state.counters["wall_s"] = wall;
    state.counters["times_real_time"] = wall > 0.0 ? 3600.0 / wall : 0.0;
    state.counters["target_s"] = 1.5;
}
BENCHMARK(BM_GreedyHour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
