// Start-up, headless and in-process: from a fresh process state to the first
// gameplay frame (the frame after the gameplay scene was announced), with
// the repository's content, a loopback network and one data directory.
// Target: at most 150 ms per start-up.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "balance/remote/ConfigClient.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "startup/GameLauncher.h"
#include "support/ProcessDir.h"

namespace {

std::string SourceDir() {
    const char* dir = std::getenv("BISTRO_SOURCE_DIR");
    return dir != nullptr ? dir : std::filesystem::current_path().string();
}

// Frames run until the first gameplay frame; 0 when the start-up stopped.
int StartGame(const std::string& content, const std::string& data) {
    Game::GameLauncher::ResetForTests();
    Engine::Platform::SetContentDirectory(content);
    Engine::Platform::SetDataDirectory(data);
    Game::ConfigClient::SetDocumentsDirectory(content + "/config");
    Game::GameLauncher::Launch();
    constexpr float step = 1.0f / 60.0f;
    double clock = 0.0;
    int frames = 0;
    while (!Game::GameLauncher::IsGameStarted()) {
        if (Game::GameLauncher::HasFailed() || frames > 10000) return 0;
        Engine::FrameLoop::RunFrame(step, clock += step);
        ++frames;
    }
    Engine::FrameLoop::RunFrame(step, clock += step);
    return frames + 1;
}

void BM_StartupToFirstGameplayFrame(benchmark::State& state) {
    setenv("BISTRO_PROBE_URL", "http://127.0.0.1:9/", 1);
    setenv("BISTRO_GEOIP_URL", "http://127.0.0.1:9/", 1);
    Engine::Debug::SetQuiet(true);
    Engine::Debug::SetConsoleEnabled(false);
    const std::string content = SourceDir() + "/content";
    const std::string data = BenchSupport::ProcessDir("bistro-bench-startup");
    std::filesystem::remove_all(data);
    int frames = 0;
    for (auto _ : state) {
        frames = StartGame(content, data);
        if (frames == 0) {
            state.SkipWithError(Game::GameLauncher::FailureText().c_str());
            break;
        }
    }
    state.counters["frames"] = frames;
    state.counters["target_ms"] = 150;
    Game::GameLauncher::ResetForTests();
    Engine::Debug::SetConsoleEnabled(true);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_StartupToFirstGameplayFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
