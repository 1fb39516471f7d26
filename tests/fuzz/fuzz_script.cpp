// A --script file as the runner reads it, with every command it knows.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/HeadlessRunner.h"
#include "app/Script.h"
#include "app/StageRunnerSetup.h"
#include "app/UiScriptCommands.h"
#include "economy/runner/EconomyCommands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    // Declared before the runner, which is built from it on the first call.
    static const App::RunnerOptions options;
    // Built on the first input and reused, so later runs spend their time on parsing alone.
    static App::HeadlessRunner& runner = []() -> App::HeadlessRunner& {
        static App::HeadlessRunner made(options);
        // The handlers do nothing: parsing needs the command names and their argument checks, and
        // no command is run here.
        made.Commands().Add("give", &Game::EconomyCommands::ValidateGiveArguments, [](const auto&) {});
        made.Commands().Add("upgrade", &Game::EconomyCommands::ValidateUpgradeArguments, [](const auto&) {});
        App::UiScriptCommands::AddTo(made, options);
        App::AddStageGameplay(made, options);
        return made;
    }();
    std::string error;
    auto script = App::Script::Parse(std::string(Fuzz::Text(data, size)), runner.Commands(), error);
    if (script) {
        // The times only rise, so each call asks for what has come due since the one before.
        for (double time : {0.0, 1.0, 1e9}) script->TakeDue(time);
    }
    return 0;
}
