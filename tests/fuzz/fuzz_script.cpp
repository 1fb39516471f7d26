// A --script file as the runner reads it, with every command it knows.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/Script.h"
#include "app/ScriptCommands.h"
#include "economy/runner/EconomyCommands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Quiet();
    static const App::ScriptCommands commands = [] {
        App::ScriptCommands made = App::ScriptCommands::Standard([] {});
        made.Add("give", &Game::EconomyCommands::ValidateGiveArguments, [](const auto&) {});
        made.Add("upgrade", &Game::EconomyCommands::ValidateUpgradeArguments, [](const auto&) {});
        return made;
    }();
    std::string error;
    auto script = App::Script::Parse(std::string(Fuzz::Text(data, size)), commands, error);
    if (script) {
        for (double time : {0.0, 1.0, 1e9}) script->TakeDue(time);
    }
    return 0;
}
