// Whole game frames of the stage gameplay, headless and in-process, with all
// systems and views: the guests phase with a full room (every seat taken,
// queues full, dishes on the tables, numbers floating), the boss phase, and
// one hour of game time with the greedy player.
// Targets: guests frame ≤ 15 µs, boss frame ≤ 10 µs, no allocation in a frame
// that makes or removes no guest, dish or boss, an hour in ≤ 1.5 s.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "balance/remote/ConfigClient.h"
#include "core/services/SL.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "gameplay/boss/StageBossController.h"
#include "gameplay/cooking/CookingSystem.h"
#include "gameplay/guests/StageGuestController.h"
#include "gameplay/runner/GreedyPlayer.h"
#include "gameplay/stage/StageSystem.h"
#include "startup/GameLauncher.h"
#include "support/AllocationCounter.h"

namespace {

namespace fs = std::filesystem;
using Game::Systems::Stage::StageSystem;

constexpr float Step = 1.0f / 60.0f;

std::string SourceDir() {
    const char* dir = std::getenv("BISTRO_SOURCE_DIR");
    return dir != nullptr ? dir : fs::current_path().string();
}

struct Patch {
    std::string document;
    std::string key;
    nlohmann::json value;
};

// A content root whose config has `patches` applied to every record of their documents.
std::string PatchedContent(const std::string& name, const std::vector<Patch>& patches) {
    const fs::path root = fs::temp_directory_path() / ("bistro-bench-" + name);
    fs::remove_all(root);
    fs::copy(SourceDir() + "/content", root, fs::copy_options::recursive);
    for (const Patch& patch : patches) {
        const fs::path path = root / "config" / patch.document;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        auto records = nlohmann::json::parse(text.str());
        for (auto& record : records) record[patch.key] = patch.value;
        std::ofstream(path) << records.dump(2);
    }
    return root.string();
}

class Game {
public:
    explicit Game(const std::string& content) : _data((fs::temp_directory_path() / "bistro-bench-stage-data").string()) {
        setenv("BISTRO_PROBE_URL", "http://127.0.0.1:9/", 1);
        setenv("BISTRO_GEOIP_URL", "http://127.0.0.1:9/", 1);
        Engine::Debug::SetQuiet(true);
        Engine::Debug::SetConsoleEnabled(false);
        fs::remove_all(_data);
        Engine::Random::Seed(7);
        ::Game::GameLauncher::ResetForTests();
        Engine::Platform::SetContentDirectory(content);
        Engine::Platform::SetDataDirectory(_data);
        ::Game::ConfigClient::SetDocumentsDirectory(content + "/config");
        ::Game::GameLauncher::Launch();
        for (int i = 0; i < 20000 && !::Game::GameLauncher::IsGameStarted() && !::Game::GameLauncher::HasFailed(); ++i) {
            Frame();
        }
    }
    ~Game() {
        ::Game::GameLauncher::ResetForTests();
        Engine::Debug::SetConsoleEnabled(true);
        fs::remove_all(_data);
    }

    bool Started() const { return ::Game::GameLauncher::IsGameStarted(); }
    void Frame() { Engine::FrameLoop::RunFrame(Step, _clock += Step); }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) Frame();
    }
    StageSystem& Stage() {
        return dynamic_cast<StageSystem&>(::Game::Services::SL::Resolve<::Game::Systems::Stage::IStageSystem>());
    }
    const ::Game::Cooking::CookingSystem& Kitchen() {
        return dynamic_cast<const ::Game::Cooking::CookingSystem&>(
            ::Game::Services::SL::Resolve<::Game::Cooking::ICookingSystem>());
    }

    // Guests, dishes made and dishes in the room or at the boss: a frame that
    // changes none of them made or removed nothing.
    std::vector<long long> Population() {
        const auto& guests = Stage().GuestsController();
        long long dishes = 0;
        for (const auto& table : guests.RoomController().Model().Tables) dishes += static_cast<long long>(table->FreeDishes.size());
        for (const auto& guest : guests.ListModel().Guests) dishes += guest->Dish != nullptr ? 1 : 0;
        dishes += static_cast<long long>(Stage().BossController().TableController().Model().FreeDishes.size());
        dishes += Stage().BossController().Model().Dish != nullptr ? 1 : 0;
        return {static_cast<long long>(guests.ListModel().Guests.size()), Kitchen().CookedDishesCount(), dishes,
                static_cast<long long>(Stage().StageState())};
    }

private:
    std::string _data;
    double _clock = 0.0;
};

// Measures frames; counts the allocations of frames that changed no population.
void MeasureFrames(benchmark::State& state, Game& game) {
    long long quietFrames = 0;
    long long quietAllocations = 0;
    for (auto _ : state) {
        const auto before = game.Population();
        const auto allocations = BenchSupport::Allocations();
        game.Frame();
        const auto spent = BenchSupport::Allocations() - allocations;
        if (game.Population() == before) {
            ++quietFrames;
            quietAllocations += spent;
        }
    }
    state.counters["quiet_frames"] = static_cast<double>(quietFrames);
    state.counters["quiet_frame_allocations"] = static_cast<double>(quietAllocations);
}

void BM_GuestsPhaseFullRoomFrame(benchmark::State& state) {
    // Guests that never finish, arriving fast: the room and queues fill up.
    Game game(PatchedContent("guests", {{"StageData.json", "spawnDelay", 0.05},
                                        {"StageData.json", "foesPerWaveAmount", 1000},
                                        {"StageGuestConfig.json", "healthDefault", 1000000}}));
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
    Game game(PatchedContent("boss", {{"StageData.json", "wavesAmount", 1},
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
        Game game(SourceDir() + "/content");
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
