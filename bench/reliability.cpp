// Reliability figures that are targets rather than behaviours.
//  - Start-up against hostile connectivity and country peers (tests/support/
//    HostilePeers.h), paced at real time: the start-up may take at most the
//    probe time-out (1 s here) plus 1 s longer than an offline one, and the
//    run must stay under 10 MB of resident memory above it. Counters:
//    startup_s, startup_above_normal_s, rss_above_normal_mb.
//  - The costliest documents the JSON limits accept: at most 64 MB held
//    once parsed. Counter: held_mb.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonInput.h"
#include "profile/json/JsonDocumentParser.h"
#include "support/HostilePeers.h"
#include "support/ProcessDir.h"

namespace {

struct RunFigures {
    double wallSeconds = 0.0;
    double maxRssMegabytes = 0.0;
    int status = -1;
};

// Runs of the game are started by a helper forked while this process is
// still small: a child forked from a process that holds a 50 MB reply would
// count those pages as its own resident memory.
class Spawner {
public:
    Spawner() {
        int requests[2];
        int answers[2];
        if (::pipe(requests) != 0 || ::pipe(answers) != 0) std::abort();
        if (::fork() == 0) {
            ::close(requests[1]);
            ::close(answers[0]);
            Serve(requests[0], answers[1]);
        }
        ::close(requests[0]);
        ::close(answers[1]);
        _requests = requests[1];
        _answers = answers[0];
    }

    // One run with these "NAME=value" entries added to the environment.
    RunFigures Run(const std::vector<std::string>& environment) {
        std::string request;
        for (const auto& entry : environment) request += entry + '\n';
        request += '\n';
        if (::write(_requests, request.data(), request.size()) < 0) std::abort();
        RunFigures figures;
        if (::read(_answers, &figures, sizeof figures) != sizeof figures) std::abort();
        return figures;
    }

private:
    [[noreturn]] static void Serve(int requests, int answers) {
        std::string pending;
        char buffer[4096];
        for (ssize_t n; (n = ::read(requests, buffer, sizeof buffer)) > 0;) {
            pending.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = pending.find("\n\n")) != std::string::npos;) {
                std::vector<std::string> environment;
                for (std::size_t at = 0; at < end;) {
                    const std::size_t next = pending.find('\n', at);
                    environment.push_back(pending.substr(at, next - at));
                    at = next + 1;
                }
                pending.erase(0, end + 2);
                const RunFigures figures = RunOnce(environment);
                if (::write(answers, &figures, sizeof figures) < 0) ::_exit(1);
            }
        }
        ::_exit(0);
    }

    static RunFigures RunOnce(const std::vector<std::string>& environment) {
        const std::string data = BenchSupport::ProcessDir("bistro-bench-hostile");
        std::filesystem::remove_all(data);
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            for (const auto& entry : environment) ::putenv(const_cast<char*>(entry.c_str()));
            if (::freopen("/dev/null", "w", stdout) == nullptr || ::freopen("/dev/null", "w", stderr) == nullptr) {
                ::_exit(126);
            }
            // Paced at real time, so waits on the network last as they would on a device.
            ::execl(BISTRO_BENCH_BINARY, BISTRO_BENCH_BINARY, "--headless", "--speed", "1", "--seconds", "1",
                    "--data-dir", data.c_str(), nullptr);
            ::_exit(127);
        }
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        RunFigures figures;
        figures.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        figures.maxRssMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
        figures.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::filesystem::remove_all(data);
        return figures;
    }

    int _requests = -1;
    int _answers = -1;
};

Spawner g_spawner;  // before main, while the process is small

RunFigures RunGame(const std::vector<std::string>& environment) { return g_spawner.Run(environment); }

const std::vector<std::string> kOffline = {"BISTRO_PROBE_URL=http://127.0.0.1:9/", "BISTRO_GEOIP_URL=http://127.0.0.1:9/",
                                           "BISTRO_PROBE_TIMEOUT=1"};

void BM_StartUpAgainstHostilePeer(benchmark::State& state) {
    const auto peers = TestSupport::HostilePeers::All();
    const auto& peer = peers.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(peer.name);
    static const RunFigures normal = RunGame(kOffline);
    RunFigures figures;
    for (auto _ : state) {
        std::vector<std::unique_ptr<TestSupport::LoopbackServer>> servers;
        const std::string url = peer.start(servers);
        figures = RunGame({"BISTRO_PROBE_URL=" + url, "BISTRO_GEOIP_URL=" + url, "BISTRO_PROBE_TIMEOUT=1"});
        if (figures.status != 0) {
            state.SkipWithError("the run failed");
            break;
        }
    }
    // The run is the start-up (with its curtains) and one second of play.
    state.counters["startup_s"] = figures.wallSeconds - 1.0;
    state.counters["startup_above_normal_s"] = figures.wallSeconds - normal.wallSeconds;
    state.counters["rss_above_normal_mb"] = figures.maxRssMegabytes - normal.maxRssMegabytes;
}
BENCHMARK(BM_StartUpAgainstHostilePeer)->DenseRange(0, 9)->Iterations(1)->Unit(benchmark::kMillisecond);

// Bytes the heap holds while `make` keeps its result alive.
template <class Make>
double HeldMegabytes(Make make) {
    malloc_trim(0);
    const std::size_t before = mallinfo2().uordblks;
    auto held = make();
    const std::size_t after = mallinfo2().uordblks;
    benchmark::DoNotOptimize(held);
    return static_cast<double>(after - before) / (1024.0 * 1024.0);
}

// As many empty objects as the value limit lets through: the most memory
// per byte of text a document can cost.
std::string MostCostlyDocument(std::size_t values) {
    std::string text = "[";
    for (std::size_t i = 1; i < values; ++i) text += i == 1 ? "{}" : ",{}";
    return text + "]";
}

void BM_LargestAcceptedContentDocument(benchmark::State& state) {
    const std::string text = MostCostlyDocument(Engine::JsonLimits{}.maxValues);
    double held = 0.0;
    for (auto _ : state) {
        held = HeldMegabytes([&] {
            std::string error;
            return Engine::JsonInput::Parse(text, "bench.json", error);
        });
    }
    state.counters["held_mb"] = held;
}
BENCHMARK(BM_LargestAcceptedContentDocument)->Unit(benchmark::kMillisecond);

void BM_LargestAcceptedProfile(benchmark::State& state) {
    const std::string text =
        R"({"Profile":{"Foo":)" + MostCostlyDocument(Velto::Profile::JsonDocumentParser::Limits.maxValues - 4) + "}}";
    double held = 0.0;
    for (auto _ : state) {
        held = HeldMegabytes([&] { return Velto::Profile::JsonDocumentParser::Parse(text); });
    }
    state.counters["held_mb"] = held;
}
BENCHMARK(BM_LargestAcceptedProfile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
