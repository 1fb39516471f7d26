// Hot paths of the core services and view cells: resolving a service, and a
// view's per-frame poll of an unchanged cell. Allocations are counted.
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

#include "core/services/SL.h"
#include "core/services/ScopedServiceLocator.h"
#include "ui/bindings/AutoObs.h"
#include "ui/bindings/Obs.h"

namespace {

class IStageSystem {
public:
    virtual ~IStageSystem() = default;
    virtual int StageIndex() const = 0;
};
class StageSystem final : public IStageSystem {
public:
    int StageIndex() const override { return 3; }
};
class IOtherSystem {
public:
    virtual ~IOtherSystem() = default;
};
class OtherSystem final : public IOtherSystem {};

template <class Body>
void CountAllocations(benchmark::State& state, Body&& body) {
    body();
    const std::int64_t before = BenchSupport::Allocations();
    for (auto _ : state) {
        body();
    }
    state.counters["allocs_per_op"] =
        benchmark::Counter(static_cast<double>(BenchSupport::Allocations() - before) / static_cast<double>(state.iterations()));
}

void BM_SLResolve(benchmark::State& state) {
    Game::Services::ScopedServiceLocator scope;
    StageSystem stages;
    OtherSystem other;
    scope.Locator().Register<IOtherSystem>(&other);
    scope.Locator().Register<IStageSystem>(&stages);
    CountAllocations(state, [] {
        auto& resolved = Game::Services::SL::Resolve<IStageSystem>();
        benchmark::DoNotOptimize(&resolved);
    });
}
BENCHMARK(BM_SLResolve);

void BM_ObsSetValueAndTryReadUnchanged(benchmark::State& state) {
    Game::Ui::Obs<int> cell;
    int source = 42;
    cell.SetValue(source);
    CountAllocations(state, [&] {
        benchmark::DoNotOptimize(source);
        cell.SetValue(source);
        int value = 0;
        benchmark::DoNotOptimize(cell.TryRead(value));
        benchmark::DoNotOptimize(value);
    });
}
BENCHMARK(BM_ObsSetValueAndTryReadUnchanged);

void BM_AutoObsTryReadUnchanged(benchmark::State& state) {
    float source = 12.5f;
    Game::Ui::AutoObs<float> cell([&source] { return source; }, source);
    CountAllocations(state, [&] {
        float value = 0;
        benchmark::DoNotOptimize(cell.TryRead(value));
        benchmark::DoNotOptimize(value);
    });
}
BENCHMARK(BM_AutoObsTryReadUnchanged);

}  // namespace

BENCHMARK_MAIN();
