/*
 * Turns a command line into one run of the game and a process exit status. RunProgram parses the
 * arguments and passes the options to Run, which prepares the platform, opens a window unless the
 * run is headless, and builds a HeadlessRunner to drive the frames. Commands, summary fields and
 * the timeline are attached to that runner before the game launches, so a bad script or timeline
 * file ends the program before any game starts.
 */
#include "app/Program.h"

#include <fmt/format.h>

#include <exception>
#include <iostream>
#include <memory>
#include <utility>

#include "app/HeadlessRunner.h"
#include "app/ProgramSetup.h"
#include "app/RunnerOptions.h"
#include "app/StageRunnerSetup.h"
#include "app/UiScriptCommands.h"
#include "app/WindowFrontEnd.h"
#include "app/Timeline.h"
#include "economy/runner/EconomyCommands.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "startup/GameLauncher.h"

namespace App {

namespace {

// Script commands and summary fields of the systems that exist.
void AddGameCommands(HeadlessRunner& runner, const RunnerOptions& options) {
    // Arguments are validated by a separate function from the one that acts. An action that fails
    // is logged and the handler returns normally, so the script carries on.
    runner.Commands().Add("give", &Game::EconomyCommands::ValidateGiveArguments, [](const auto& arguments) {
        std::string error;
        if (!Game::EconomyCommands::RunGiveCommand(arguments, error)) Engine::Debug::LogError("[Runner] " + error);
    });
    runner.Commands().Add("upgrade", &Game::EconomyCommands::ValidateUpgradeArguments, [](const auto& arguments) {
        std::string error;
        if (!Game::EconomyCommands::RunUpgradeCommand(arguments, error)) Engine::Debug::LogError("[Runner] " + error);
    });
    runner.Summary().AddContributor(&Game::EconomyCommands::WriteSummary);
    UiScriptCommands::AddTo(runner, options);
}


int Run(const RunnerOptions& options) {
    if (!ProgramSetup::ApplyPlatformOptions(options)) return 2;
    // Without a data directory no progress could be kept; the cause is logged.
    if (!Engine::Platform::DataDirectoryError().empty()) return 3;
    // Needs the content directory set above, because the default balance folder lies inside it.
    if (!ProgramSetup::CheckBalance(options)) return 3;
    ProgramSetup::UseOfflineNetworkDefaults();
    // Declared before the runner so that it is destroyed after it. It stays null in a headless
    // run, where the runner uses its own backend.
    std::unique_ptr<WindowFrontEnd> window;
    if (!options.headless) {
        window = std::make_unique<WindowFrontEnd>(options);
        if (const int status = window->Open(); status != 0) return status;
    } else if (!options.screenshotFile.empty()) {
        Engine::Debug::LogWarning("[Runner] --screenshot needs the window (SDL_VIDEODRIVER=dummy draws off screen); none is taken headless");
    }
    HeadlessRunner runner(options);
    if (window) window->Attach(runner);
    AddGameCommands(runner, options);
    AddStageGameplay(runner, options);
    std::string error;
    // The script is loaded against the runner's commands, so every command has to be registered by
    // now.
    if (!runner.LoadScript(error)) {
        std::cerr << "bistro: " << error << "\n";
        return 2;
    }
    std::unique_ptr<Timeline> timeline;
    if (!options.timelineFile.empty()) {
        timeline = Timeline::Open(options.timelineFile, options.timelineEvery, error);
        if (timeline == nullptr) {
            std::cerr << "bistro: " << error << "\n";
            return 2;
        }
        timeline->Attach(runner);
    }
    Game::GameLauncher::Launch();
    // Start-up frames do not count as game time: with --seconds 600, the 600 seconds begin once
    // this probe answers true.
    runner.SetGameStartedProbe([] { return Game::GameLauncher::IsGameStarted(); });
    runner.SetStartupFailedProbe([] { return Game::GameLauncher::HasFailed(); });
    int status = runner.Run();
    // Runner.Run delivers the closing pause and quit, so the save result is known only now. A
    // status that is already non-zero is kept, such as 3 for a failed start-up.
    if (status == 0 && ProgramSetup::FinalSaveFailed()) {
        std::cerr << "bistro: the progress of this run was not saved: the last save failed (see above)\n";
        status = 1;
    }
    Game::GameLauncher::Shutdown();
    if (window) window->Close();
    if (Game::GameLauncher::HasFailed()) std::cerr << "bistro: the start-up stopped; the problems are listed above\n";
    return status;
}

}  // namespace

int RunProgram(int argc, const char* const* argv) {
    const ParseOutcome parsed = ParseCommandLine(argc, argv);
    if (parsed.kind == ParseOutcome::Kind::Exit) return parsed.exitCode;
    // The log file is closed on both paths, and an exception becomes status 1 after Run's locals
    // have been destroyed.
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
