// The browser's entry point. The page passes its address's query as the
// command line ("?seed=7&seconds=30" reads as --seed 7 --seconds 30).
#include <exception>
#include <string>

#include "app/ProgramSetup.h"
#include "app/RunnerOptions.h"
#include "app/web/WebRunner.h"
#include "engine/platform/Platform.h"
#include "engine/web/BrowserMainLoop.h"
#include "engine/web/BrowserStorage.h"

int main(int argc, char** argv) {
    const App::ParseOutcome parsed = App::ParseCommandLine(argc, argv);
    if (parsed.kind == App::ParseOutcome::Kind::Exit) {
        if (parsed.exitCode != 0) {
            App::WebRunner::ReportStopped("The page's address asks for options the game does not know; the console tells which.");
        }
        return parsed.exitCode;
    }
    try {
        if (!App::ProgramSetup::ApplyPlatformOptions(parsed.options)) return 2;
        if (!App::ProgramSetup::CheckBalance(parsed.options)) {
            App::WebRunner::ReportStopped("The game's balance is invalid; the problems are listed in the console.");
            return 3;
        }
        Engine::BrowserStorage::Mount(Engine::Platform::DataDirectory());
    } catch (const std::exception& e) {
        App::WebRunner::ReportStopped(std::string("The game could not start: ") + e.what());
        return 1;
    }
    // Outlives main(): the browser calls the loop after main() has been left.
    static App::WebRunner runner(parsed.options);
    Engine::BrowserMainLoop::Run([] { return runner.Step(); });
}
