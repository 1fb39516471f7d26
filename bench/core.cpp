// Hot paths of the core services, view cells and frame events: resolving a
// service, a view's per-frame poll of an unchanged cell, and the per-frame
// update event driving the real-time ticker. Allocations are counted.
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/services/SL.h"
#include "core/services/ScopedServiceLocator.h"
#include "tools/events/AppEventsObserver.h"
#include "tools/time/IRealTimeTicking.h"
#include "tools/time/RealTimeTicker.h"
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

// Runs the body once untimed, then once per iteration, and reports the average number of
// allocations per timed call.
template <class Body>
void CountAllocations(benchmark::State& state, Body&& body) {
    // This call comes before the baseline count, so allocations made only on first use stay out of
    // the figure.
    body();
    const std::int64_t before = BenchSupport::Allocations();
    for (auto _ : state) {
        body();
    }
    // Read after the loop has ended, when iterations() covers the timed calls: 500 allocations
    // over 1000 iterations report 0.5.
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
        // The lookup goes through the static SL, while registration went through scope.Locator(),
        // so scope has to stay alive for the whole measurement.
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
        // Stops the compiler from treating source as the constant 42 and folding the comparison
        // away.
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
    // The lambda holds source by reference, so source is declared first and outlives the cell.
    Game::Ui::AutoObs<float> cell([&source] { return source; }, source);
    CountAllocations(state, [&] {
        float value = 0;
        benchmark::DoNotOptimize(cell.TryRead(value));
        benchmark::DoNotOptimize(value);
    });
}
BENCHMARK(BM_AutoObsTryReadUnchanged);

class TickCounter final : public Velto::Tools::Time::IRealTimeTicking {
public:
    void Tick(float deltaRealTime) override { _total += deltaRealTime; }
    float Total() const { return _total; }

private:
    float _total = 0;
};

// One frame's update event with ten ticker listeners: neither the event's
// walk nor the ticker's step may allocate once warmed up.
void BM_FrameUpdateWithTickerListeners(benchmark::State& state) {
    using Velto::Tools::Time::RealTimeTicker;
    // Sized once and not grown afterwards: the ticker is given the addresses of these elements,
    // and a reallocation would leave them dangling.
    std::vector<TickCounter> listeners(10);
    for (auto& listener : listeners) {
        RealTimeTicker::AddListener(&listener);
    }
    auto& update = Velto::Tools::Events::AppEventsObserver::Instance().UpdateEvent;
    CountAllocations(state, [&] { update.Invoke(); });
    benchmark::DoNotOptimize(listeners.front().Total());
    // The ticker's listener list is static and outlives this function. Resetting it before the
    // vector is destroyed drops the pointers, and keeps listeners from piling up when the library
    // calls this function again with a larger iteration count.
    RealTimeTicker::Reset();
}
BENCHMARK(BM_FrameUpdateWithTickerListeners);

}  // namespace

BENCHMARK_MAIN();
