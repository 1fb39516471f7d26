#include "app/ScriptCommands.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"

namespace App {

namespace {

ScriptCommands::Validator ExpectArguments(std::size_t count, std::string usage) {
    return [count, usage = std::move(usage)](const std::vector<std::string>& args) -> std::optional<std::string> {
        if (args.size() != count) return fmt::format("expected \"{0}\"", usage);
        return std::nullopt;
    };
}

}  // namespace

void ScriptCommands::Add(std::string name, Validator validate, Action act) {
    _entries[std::move(name)] = Entry{std::move(validate), std::move(act)};
}

std::optional<std::string> ScriptCommands::Validate(const ScriptLine& line) const {
    const auto it = _entries.find(line.command);
    if (it == _entries.end()) return fmt::format("unknown command \"{0}\"", line.command);
    return it->second.validate(line.arguments);
}

void ScriptCommands::Execute(const ScriptLine& line) const {
    _entries.at(line.command).act(line.arguments);
}

ScriptCommands ScriptCommands::Standard(std::function<void()> quit) {
    ScriptCommands commands;
    commands.Add(
        "key",
        [](const std::vector<std::string>& args) -> std::optional<std::string> {
            if (args.size() != 1) return std::string("expected \"key <Name>\"");
            if (!Engine::Input::KeyFromName(args[0])) return fmt::format("unknown key \"{0}\"", args[0]);
            return std::nullopt;
        },
        [](const std::vector<std::string>& args) { Engine::Input::QueueKeyDown(*Engine::Input::KeyFromName(args[0])); });
    commands.Add("pause", ExpectArguments(0, "pause"), [](const auto&) { Engine::FrameLoop::QueuePause(true); });
    commands.Add("resume", ExpectArguments(0, "resume"), [](const auto&) { Engine::FrameLoop::QueuePause(false); });
    commands.Add("quit", ExpectArguments(0, "quit"), [quit = std::move(quit)](const auto&) { quit(); });
    return commands;
}

}  // namespace App
