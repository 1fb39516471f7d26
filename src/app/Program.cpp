#include "app/Program.h"

#include <fmt/format.h>

#include <exception>
#include <iostream>

#include "app/HeadlessRunner.h"
#include "app/ProgramSetup.h"
#include "app/RunnerOptions.h"
#include "economy/runner/EconomyCommands.h"
#include "engine/platform/Debug.h"
#include "startup/GameLauncher.h"

namespace App {

namespace {

// Script commands and summary fields of the systems that exist.
void AddGameCommands(HeadlessRunner& runner) {
    runner.Commands().Add("give", &Game::EconomyCommands::ValidateGiveArguments, [](const auto& arguments) {
        std::string error;
        if (!Game::EconomyCommands::RunGiveCommand(arguments, error)) Engine::Debug::LogError("[Runner] " + error);
    });
    runner.Commands().Add("upgrade", &Game::EconomyCommands::ValidateUpgradeArguments, [](const auto& arguments) {
        std::string error;
        if (!Game::EconomyCommands::RunUpgradeCommand(arguments, error)) Engine::Debug::LogError("[Runner] " + error);
    });
    runner.Summary().AddContributor(&Game::EconomyCommands::WriteSummary);
}

int Run(const RunnerOptions& options) {
    if (!ProgramSetup::ApplyPlatformOptions(options)) return 2;
    if (!ProgramSetup::CheckBalance(options)) return 3;
    ProgramSetup::UseOfflineNetworkDefaults();
    if (!options.headless) {
        Engine::Debug::LogWarning("[Runner] The window front-end is not available in this build; running headless");
    }
    HeadlessRunner runner(options);
    AddGameCommands(runner);
    std::string error;
    if (!runner.LoadScript(error)) {
        std::cerr << "bistro: " << error << "\n";
        return 2;
    }
    Game::GameLauncher::Launch();
    runner.SetGameStartedProbe([] { return Game::GameLauncher::IsGameStarted(); });
    runner.SetStartupFailedProbe([] { return Game::GameLauncher::HasFailed(); });
    const int status = runner.Run();
    Game::GameLauncher::Shutdown();
    if (Game::GameLauncher::HasFailed()) std::cerr << "bistro: the start-up stopped; the problems are listed above\n";
    return status;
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
