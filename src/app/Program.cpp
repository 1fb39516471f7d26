#include "app/Program.h"

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "app/HeadlessRunner.h"
#include "app/RunnerOptions.h"
#include "app/StageRunnerSetup.h"
#include "balance/remote/ConfigClient.h"
#include "balance/schema/BalanceLoader.h"
#include "economy/runner/EconomyCommands.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "startup/GameLauncher.h"
#include "tools/internet/GeoIP.h"
#include "tools/internet/InternetConnectionChecker.h"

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

// A run of the runner must not depend on the outside network: unless the
// environment or the stored settings name the connectivity probe and the
// country look-up, both ask a closed port on this machine and fail at once,
// as on a device that is offline.
void UseOfflineNetworkDefaults() {
    using Velto::Tools::Internet::GeoIP;
    using Velto::Tools::Internet::InternetConnectionChecker;
    constexpr const char* offlineUrl = "http://127.0.0.1:9/";
    const std::pair<const char*, const char*> urls[] = {
        {InternetConnectionChecker::PingIpEnvironment, InternetConnectionChecker::PingIpSettingKey},
        {GeoIP::GeoPluginUrlEnvironment, GeoIP::GeoPluginUrlSettingKey},
    };
    for (const auto& [environment, settingKey] : urls) {
        if (Engine::Platform::Environment(environment).empty() && !Engine::Settings::HasKey(settingKey)) {
            setenv(environment, offlineUrl, 0);
        }
    }
}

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
    if (!ApplyPlatformOptions(options)) return 2;
    if (!CheckBalance(options)) return 3;
    UseOfflineNetworkDefaults();
    if (!options.headless) {
        Engine::Debug::LogWarning("[Runner] The window front-end is not available in this build; running headless");
    }
    HeadlessRunner runner(options);
    AddGameCommands(runner);
    AddStageGameplay(runner, options);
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
