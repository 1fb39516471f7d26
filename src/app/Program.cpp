#include "app/Program.h"

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <iostream>

#include "app/HeadlessRunner.h"
#include "app/RunnerOptions.h"
#include "balance/remote/ConfigClient.h"
#include "balance/schema/BalanceLoader.h"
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

// Checks the balance documents before any system reads them, so invalid
// balance stops the program with one line per problem instead of failing
// somewhere in the game.
bool CheckBalance(const RunnerOptions& options) {
    const std::string dir = options.configDir.empty()
                                ? (std::filesystem::path(Engine::Platform::ContentDirectory()) / "config").string()
                                : options.configDir;
    Game::ConfigClient::SetDocumentsDirectory(dir);
    const Game::BalanceLoadReport report = Game::BalanceLoader::LoadDirectory(dir);
    if (report.Success) return true;
    for (const auto& line : report.Problems) std::cerr << line << "\n";
    std::cerr << "bistro: invalid balance in " << dir << "\n";
    return false;
}

int Run(const RunnerOptions& options) {
    if (!ApplyPlatformOptions(options)) return 2;
    if (!CheckBalance(options)) return 3;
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
