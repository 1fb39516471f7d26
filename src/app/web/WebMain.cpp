// The browser's entry point. The page passes its address's query as the
// command line ("?seed=7&seconds=30" reads as --seed 7 --seconds 30).
#include <exception>
#include <iostream>

#include "app/ProgramSetup.h"
#include "app/RunnerOptions.h"
#include "app/web/WebRunner.h"
#include "engine/platform/Platform.h"
#include "engine/web/BrowserMainLoop.h"
#include "engine/web/BrowserStorage.h"

int main(int argc, char** argv) {
    const App::ParseOutcome parsed = App::ParseCommandLine(argc, argv);
    if (parsed.kind == App::ParseOutcome::Kind::Exit) return parsed.exitCode;
    try {
        if (!App::ProgramSetup::ApplyPlatformOptions(parsed.options)) return 2;
        if (!App::ProgramSetup::CheckBalance(parsed.options)) return 3;
        Engine::BrowserStorage::Mount(Engine::Platform::DataDirectory());
    } catch (const std::exception& e) {
        std::cerr << "bistro: " << e.what() << "\n";
        return 1;
    }
    // Outlives main(): the browser calls the loop after main() has been left.
    static App::WebRunner runner(parsed.options);
    Engine::BrowserMainLoop::Run([] { return runner.Step(); });
}
