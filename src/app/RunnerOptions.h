#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

// The `bistro` command line (docs/runner.md keeps the contract).
struct RunnerOptions {
    static constexpr double MinSpeed = 1e-3;
    static constexpr double MaxSpeed = 1e6;

    bool headless = false;
    std::optional<double> seconds;  // default 60 when headless
    int fps = 60;
    double speed = 0.0;  // 0: as fast as possible
    std::optional<std::uint32_t> seed;
    std::string dataDir;
    std::string contentDir;
    std::string configDir;
    std::string scriptFile;
    std::string summaryFile;
    std::string logFile;
    bool quiet = false;
    std::string screenshotFile;
    std::optional<double> shotAt;
    // Who plays: "idle" (nobody) or "greedy" (see docs in README).
    std::string player = "idle";
    std::string uiDumpFile;
    std::string timelineFile;
    double timelineEvery = 5.0;

    double RunSeconds() const { return seconds.value_or(60.0); }
};

struct ParseOutcome {
    enum class Kind { Run, Exit };
    Kind kind = Kind::Run;
    int exitCode = 0;  // when Kind::Exit: 0 for --help/--version, 2 for errors
    RunnerOptions options;
};

// Parses argv; prints help, version or the problem with the usage itself.
ParseOutcome ParseCommandLine(int argc, const char* const* argv);

}  // namespace App
