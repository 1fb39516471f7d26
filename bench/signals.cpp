// Cost of firing one signal type with 1, 10 and 100 subscribers: our bus,
// Boost.Signals2 (when Boost is present), and a plain loop over
// std::function as the floor. Allocations are counted per firing. After the
// runs the binary prints the three side by side with the ratios that the
// bus is held to.
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <string_view>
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

// Compares ways of delivering the same signal to the same kind of receiver. Each benchmark builds
// its receivers, attaches them to one mechanism and hands Measure a lambda that fires once;
// Measure times it and stores an allocation counter. In the comparison run, ComparisonReporter
// collects those results by function name and subscriber count, and PrintComparison looks them up
// when the runs are over. The two halves meet only through strings, so renaming a benchmark
// function or the allocs_per_fire counter must be matched in the lookups. Callbacks hold receiver
// addresses, so the vectors must not grow once subscribed.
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
    // Read after the warm-up firing, so that first-use allocations stay out of the average.
    const std::int64_t before = BenchSupport::Allocations();
    for (auto _ : state) {
        fire(signal);
        // Makes the compiler assume memory is observed here, so the receivers' sums must really be
        // stored on each pass instead of being merged across iterations.
        benchmark::ClobberMemory();
    }
    // The right side is evaluated before the counter entry is created, so that entry's own
    // allocation is not counted. 5 allocations over 1000 iterations give 0.005.
    state.counters["allocs_per_fire"] =
        benchmark::Counter(static_cast<double>(BenchSupport::Allocations() - before) / static_cast<double>(state.iterations()));
    // Reading a sum keeps the receivers' work alive; front() needs at least one receiver, which
    // the smallest size of 1 provides.
    benchmark::DoNotOptimize(receivers.front().Sum());
}

void BM_SignalBusFire(benchmark::State& state) {
    std::vector<Receiver> receivers(static_cast<std::size_t>(state.range(0)));
    // Declared after the receivers, so it is destroyed before the objects it points to.
    SignalBus bus;
    for (auto& receiver : receivers) {
        bus.Subscribe<Signal>(SignalAction<Signal>(&receiver, &Receiver::OnSignal));
    }
    // Fired through the interface, as game code holding an ISignalBus does, so the cost of that
    // path is in the figure.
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
        // Dropping the returned connection does not disconnect the slot; it stays attached until
        // the signal is destroyed.
        boostSignal.connect([&receiver](const Signal& signal) { receiver.OnSignal(signal); });
    }
    Measure(state, receivers, [&](const Signal& signal) { boostSignal(signal); });
}
BENCHMARK(BM_BoostSignals2Fire)->Arg(1)->Arg(10)->Arg(100);
#endif

// Keeps the per-firing time and allocations of every run for the summary.
class ComparisonReporter final : public benchmark::ConsoleReporter {
public:
    ComparisonReporter() : ConsoleReporter(OO_None) {}

    struct Figures {
        double nanoseconds = 0;
        double allocations = 0;
    };

    // Prints as usual first, then records. With repetitions, each later run of the same size
    // overwrites the earlier one, so the last one stays.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregates such as mean or median would overwrite real runs, failed runs have no
            // valid time, and an empty argument string would make std::stoi throw.
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.run_name.args.empty()) {
                continue;
            }
            const auto allocs = run.counters.find("allocs_per_fire");
            Figures& figures = _figures[run.run_name.function_name][std::stoi(run.run_name.args)];
            // CPU time: steadier than wall time on a shared machine.
            figures.nanoseconds = run.GetAdjustedCPUTime() * NanosecondsPer(run.time_unit);
            figures.allocations = allocs != run.counters.end() ? allocs->second.value : 0;
        }
    }

    // Null when that benchmark or size was not recorded. The pointer refers into the reporter's
    // map, so it is valid only while the reporter lives.
    const Figures* Find(const std::string& benchmark, int subscribers) const {
        const auto family = _figures.find(benchmark);
        if (family == _figures.end()) {
            return nullptr;
        }
        const auto size = family->second.find(subscribers);
        return size != family->second.end() ? &size->second : nullptr;
    }

private:
    // Adjusted times come in the run's own unit: 0.05 in microseconds becomes 0.05 * 1e3 = 50 ns.
    static double NanosecondsPer(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kSecond: return 1e9;
            case benchmark::kMillisecond: return 1e6;
            case benchmark::kMicrosecond: return 1e3;
            default: return 1.0;
        }
    }

    std::map<std::string, std::map<int, Figures>> _figures;
};

// "23.9x met": a ratio and whether its target holds; empty when none applies.
std::string Ratio(double ratio, const char* verdict) {
    char text[32];
    // 23.9 with "met" gives "23.90x met"; text beyond 31 characters would be cut.
    std::snprintf(text, sizeof(text), "%.2fx %s", ratio, verdict);
    return text;
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

void PrintComparison(const ComparisonReporter& reporter) {
    std::printf("\nSignal firing, CPU ns per Fire. Targets: bus at least 5x faster than Boost.Signals2 at every\n"
                "size, at most 2x the plain loop at 10 and 100 subscribers, no allocation per Fire.\n");
    std::printf("%-12s%12s%12s%12s%16s%16s%16s\n", "subscribers", "bus", "boost", "plain", "boost/bus", "bus/plain",
                "bus allocs");
    // Must list the same sizes as the Arg calls; a size missing here is measured but left out of
    // the table.
    for (const int subscribers : {1, 10, 100}) {
        const auto* bus = reporter.Find("BM_SignalBusFire", subscribers);
        const auto* plain = reporter.Find("BM_PlainFunctionLoop", subscribers);
        if (bus == nullptr || plain == nullptr) {
            continue;  // filtered out of this run
        }
        const double overPlain = bus->nanoseconds / plain->nanoseconds;
        // Lower is better: 30 ns against 20 ns gives "1.50x met". One subscriber has no target, so
        // only the ratio is shown.
        const std::string floor = subscribers == 1 ? Ratio(overPlain, "") : Ratio(overPlain, Verdict(overPlain <= 2.0));
        char allocs[32];
        // The check uses the unrounded average, so 0.001 prints as "0.00 MISSED".
        std::snprintf(allocs, sizeof(allocs), "%.2f %s", bus->allocations, Verdict(bus->allocations == 0));
        std::string boostTime = "-";
        std::string speedUp = "-";
        // Without a Boost result the row is still printed, with dashes in both of its columns.
        if (const auto* boost = reporter.Find("BM_BoostSignals2Fire", subscribers)) {
            char time[32];
            std::snprintf(time, sizeof(time), "%.1f", boost->nanoseconds);
            boostTime = time;
            // The bus is the divisor here, so higher is better: 120 ns against 20 ns gives "6.00x
            // met".
            const double ratio = boost->nanoseconds / bus->nanoseconds;
            speedUp = Ratio(ratio, Verdict(ratio >= 5.0));
        }
        std::printf("%-12d%12.1f%12s%12.1f%16s%16s%16s\n", subscribers, bus->nanoseconds, boostTime.c_str(),
                    plain->nanoseconds, speedUp.c_str(), floor.c_str(), allocs);
    }
#ifndef BISTRO_HAVE_BOOST
    std::printf("Boost.Signals2 comparison skipped: Boost was not found when this binary was built.\n");
#endif
}

bool AsksForAnotherFormat(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.starts_with("--benchmark_format=") && arg != "--benchmark_format=console") {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (AsksForAnotherFormat(argc, argv)) {
        benchmark::RunSpecifiedBenchmarks();  // machine-readable output stays unmixed
    } else {
        ComparisonReporter reporter;
        // Figures are complete only when this returns, so the table is printed after it.
        benchmark::RunSpecifiedBenchmarks(&reporter);
        PrintComparison(reporter);
    }
    benchmark::Shutdown();
    return 0;
}
