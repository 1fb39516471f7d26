// Cost of one log line on the console channels, with standard output going to
// a file as it does under `2>&1 | less` or in CI. An info line should cost no
// more than writing the text itself; only a warning or error line pays for
// flushing what is pending on standard output.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/platform/Debug.h"

namespace {

const std::string kLine = "[StageSystem] Wave 3 of stage 2 started with 12 guests";

struct NullStreams {
    NullStreams() {
        out = std::fopen("/dev/null", "w");
        err = std::fopen("/dev/null", "w");
        std::setvbuf(err, nullptr, _IONBF, 0);
        Engine::Debug::SetConsoleStreams(out, err);
    }
    ~NullStreams() {
        Engine::Debug::SetConsoleStreams(nullptr, nullptr);
        std::fclose(out);
        std::fclose(err);
    }
    std::FILE* out;
    std::FILE* err;
};

// The floor: the same text written to a buffered stream by hand.
void BM_PlainBufferedWrite(benchmark::State& state) {
    NullStreams streams;
    const std::string line = kLine + "\n";
    for (auto _ : state) {
        std::fwrite(line.data(), 1, line.size(), streams.out);
    }
}
BENCHMARK(BM_PlainBufferedWrite);

void BM_InfoLine(benchmark::State& state) {
    NullStreams streams;
    for (auto _ : state) {
        Engine::Debug::Log(kLine);
    }
}
BENCHMARK(BM_InfoLine);

// Nine info lines and one warning: the warning flushes the pending info lines.
void BM_TenLinesOneAWarning(benchmark::State& state) {
    NullStreams streams;
    for (auto _ : state) {
        for (int i = 0; i < 9; ++i) Engine::Debug::Log(kLine);
        Engine::Debug::LogWarning(kLine);
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_TenLinesOneAWarning);

}  // namespace

BENCHMARK_MAIN();
