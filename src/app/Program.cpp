#include "app/Program.h"

#include <fmt/format.h>

#include <exception>
#include <iostream>

#include "app/HeadlessRunner.h"
#include "app/RunnerOptions.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"

namespace App {

namespace {

bool ApplyPlatformOptions(const RunnerOptions& options) {
    Engine::Debug::SetQuiet(options.quiet);
    if (!options.logFile.empty() && !Engine::Debug::OpenLogFile(options.logFile)) {
        std::cerr << "bistro: cannot open the log file " << options.logFile << "\n";
        return false;
    }
    if (options.seed) Engine::Random::Seed(*options.seed);
    if (!options.dataDir.empty()) Engine::Platform::SetDataDirectory(options.dataDir);
    if (!options.contentDir.empty()) Engine::Platform::SetContentDirectory(options.contentDir);
    return true;
}

int Run(const RunnerOptions& options) {
    if (!ApplyPlatformOptions(options)) return 2;
    if (!options.headless) {
        Engine::Debug::LogWarning("[Runner] The window front-end is not available in this build; running headless");
    }
    HeadlessRunner runner(options);
    std::string error;
    if (!runner.LoadScript(error)) {
        std::cerr << "bistro: " << error << "\n";
        return 2;
    }
    return runner.Run();
}

}  // namespace

int RunProgram(int argc, const char* const* argv) {
    const ParseOutcome parsed = ParseCommandLine(argc, argv);
    if (parsed.kind == ParseOutcome::Kind::Exit) return parsed.exitCode;
    try {
        const int status = Run(parsed.options);
        Engine::Debug::CloseLogFile();
        return status;
    } catch (const std::exception& e) {
        std::cerr << "bistro: " << e.what() << "\n";
        Engine::Debug::CloseLogFile();
        return 1;
    }
}

}  // namespace App
