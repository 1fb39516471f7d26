// What the run timeline (--timeline) costs: the same headless run of the
// default game with the greedy player, in-process, once without and once
// with a timeline line every 5 s, alternating so both see the same machine. Target: the timeline adds
// at most 5 % to the run's wall time (counter cost_pct).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <vector>

#include "app/Program.h"
#include "engine/platform/Debug.h"
#include "startup/GameLauncher.h"
#include "support/ProcessDir.h"

namespace {

std::string SourceDir() {
    const char* dir = std::getenv("BISTRO_SOURCE_DIR");
    return dir != nullptr ? dir : std::filesystem::current_path().string();
}

// Wall seconds of one fresh run; negative when it failed.
double Run(const std::string& work, bool withTimeline) {
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    std::vector<std::string> args = {"bistro", "--headless", "--quiet", "--seconds", "600", "--seed", "1", "--player", "greedy",
                                     "--data-dir", work + "/data", "--content", SourceDir() + "/content"};
    if (withTimeline) args.insert(args.end(), {"--timeline", work + "/timeline.jsonl"});
    std::vector<const char*> argv;
    for (const auto& arg : args) argv.push_back(arg.c_str());
    Game::GameLauncher::ResetForTests();
    const auto start = std::chrono::steady_clock::now();
    const int status = App::RunProgram(static_cast<int>(argv.size()), argv.data());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return status == 0 ? seconds : -1.0;
}

void BM_TimelineCost(benchmark::State& state) {
    const std::string work = BenchSupport::ProcessDir("bistro-bench-timeline");
    // The fastest of each: on a shared machine the others' load only ever adds.
    double without = 1e9;
    double with = 1e9;
    for (auto _ : state) {
        const double plain = Run(work, false);
        const double timed = Run(work, true);
        if (plain < 0.0 || timed < 0.0) {
            state.SkipWithError("the headless run failed");
            break;
        }
        without = std::min(without, plain);
        with = std::min(with, timed);
        state.SetIterationTime(timed);
    }
    if (with < 1e9) {
        state.counters["without_ms"] = 1000.0 * without;
        state.counters["with_ms"] = 1000.0 * with;
        state.counters["cost_pct"] = 100.0 * (with - without) / without;
        state.counters["target_pct"] = 5;
    }
    Game::GameLauncher::ResetForTests();
    Engine::Debug::SetConsoleEnabled(true);
    std::filesystem::remove_all(work);
}
BENCHMARK(BM_TimelineCost)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
