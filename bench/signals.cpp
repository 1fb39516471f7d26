// Cost of firing one signal type with 1, 10 and 100 subscribers: our bus,
// the heavier general-purpose signals library, and a plain loop over
// std::function as the floor. Allocations are counted per firing.
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "core/signals/SignalBus.h"
#include "gameplay/signals/WavesSignals.h"

#ifdef BISTRO_HAVE_BOOST
#include <boost/signals2/signal.hpp>
#endif

namespace {

using Game::Signals::SignalAction;
using Game::Signals::SignalBus;
using Signal = Game::Signals::WavesSignals::StageStateChangedSignal;

class Receiver {
public:
    void OnSignal(const Signal& signal) { _sum += static_cast<int>(signal.StageState); }
    int Sum() const { return _sum; }

private:
    int _sum = 0;
};

// Runs `fire` and reports the allocations it made per iteration.
template <class Fire>
void Measure(benchmark::State& state, std::vector<Receiver>& receivers, Fire&& fire) {
    const Signal signal(Game::StageState::BossFight, nullptr);
    fire(signal);  // warm up: first use may create per-type state
    const std::int64_t before = BenchSupport::Allocations();
    for (auto _ : state) {
        fire(signal);
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_fire"] =
        benchmark::Counter(static_cast<double>(BenchSupport::Allocations() - before) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(receivers.front().Sum());
}

void BM_SignalBusFire(benchmark::State& state) {
    std::vector<Receiver> receivers(static_cast<std::size_t>(state.range(0)));
    SignalBus bus;
    for (auto& receiver : receivers) {
        bus.Subscribe<Signal>(SignalAction<Signal>(&receiver, &Receiver::OnSignal));
    }
    Game::Signals::ISignalBus& facade = bus;
    Measure(state, receivers, [&](const Signal& signal) { facade.Fire(signal); });
}
BENCHMARK(BM_SignalBusFire)->Arg(1)->Arg(10)->Arg(100);

void BM_PlainFunctionLoop(benchmark::State& state) {
    std::vector<Receiver> receivers(static_cast<std::size_t>(state.range(0)));
    std::vector<std::function<void(const Signal&)>> callbacks;
    for (auto& receiver : receivers) {
        callbacks.emplace_back([&receiver](const Signal& signal) { receiver.OnSignal(signal); });
    }
    Measure(state, receivers, [&](const Signal& signal) {
        for (const auto& callback : callbacks) {
            callback(signal);
        }
    });
}
BENCHMARK(BM_PlainFunctionLoop)->Arg(1)->Arg(10)->Arg(100);

#ifdef BISTRO_HAVE_BOOST
void BM_BoostSignals2Fire(benchmark::State& state) {
    std::vector<Receiver> receivers(static_cast<std::size_t>(state.range(0)));
    boost::signals2::signal<void(const Signal&)> boostSignal;
    for (auto& receiver : receivers) {
        boostSignal.connect([&receiver](const Signal& signal) { receiver.OnSignal(signal); });
    }
    Measure(state, receivers, [&](const Signal& signal) { boostSignal(signal); });
}
BENCHMARK(BM_BoostSignals2Fire)->Arg(1)->Arg(10)->Arg(100);
#endif

}  // namespace

BENCHMARK_MAIN();
