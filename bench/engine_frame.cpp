// Cost of one headless frame of the scene core, and heap allocations in a
// steady-state frame (counted by replacing the global allocator here only).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "support/AllocationCounter.h"

#include "engine/loop/FrameLoop.h"
#include "engine/loop/HeadlessBackend.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace {

class Spinner : public Engine::Component {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 90.0f * Engine::Time::DeltaTime(); }
};

void RunFrames(benchmark::State& state, int objects) {
    Engine::FrameLoop::ResetForTests();
    for (int i = 0; i < objects; ++i) Engine::SceneObject::Create("Spinner").AddComponent<Spinner>();
    Engine::HeadlessBackend backend(60, 0.0);
    backend.Init();
    // Warm up: Start calls and the first merge of the update list happen here.
    for (int i = 0; i < 3; ++i) backend.Step();

    const std::int64_t before = BenchSupport::Allocations();
    std::int64_t frames = 0;
    for (auto _ : state) {
        backend.Step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames > 0 ? static_cast<double>(BenchSupport::Allocations() - before) / static_cast<double>(frames) : 0.0;
    Engine::FrameLoop::ResetForTests();
}

void BM_FrameWith1000UpdatingObjects(benchmark::State& state) { RunFrames(state, 1000); }
void BM_EmptyFrame(benchmark::State& state) { RunFrames(state, 0); }

}  // namespace

BENCHMARK(BM_FrameWith1000UpdatingObjects);
BENCHMARK(BM_EmptyFrame);
BENCHMARK_MAIN();
