/*
 * Keeps a table from command name to a pair of functions, one that checks the arguments and one
 * that acts. Validate is meant for reading time and returns a message or nothing; Execute runs the
 * action later without checking again. Standard fills the table with the commands of every run.
 */
#include "app/ScriptCommands.h"

#include <fmt/format.h>

#include "engine/input/Input.h"

namespace App {

namespace {

ScriptCommands::Validator ExpectArguments(std::size_t count, std::string usage) {
    return [count, usage = std::move(usage)](const std::vector<std::string>& args) -> std::optional<std::string> {
        if (args.size() != count) return fmt::format("expected \"{0}\"", usage);
        return std::nullopt;
    };
}

// An empty hook makes the command do nothing; calling an empty std::function would throw.
ScriptCommands::Action Call(std::function<void()> hook) {
    return [hook = std::move(hook)](const std::vector<std::string>&) {
        if (hook) hook();
    };
}

}  // namespace

// Adding a name that is already in the table replaces its entry.
void ScriptCommands::Add(std::string name, Validator validate, Action act) {
    _entries[std::move(name)] = Entry{std::move(validate), std::move(act)};
}

std::optional<std::string> ScriptCommands::Validate(const ScriptLine& line) const {
    const auto it = _entries.find(line.command);
    if (it == _entries.end()) return fmt::format("unknown command \"{0}\"", line.command);
    return it->second.validate(line.arguments);
}

// Expects a line that passed Validate: at() throws std::out_of_range for an unknown name.
void ScriptCommands::Execute(const ScriptLine& line) const {
    _entries.at(line.command).act(line.arguments);
}

ScriptCommands ScriptCommands::Standard(RunnerHooks hooks) {
    ScriptCommands commands;
    commands.Add(
        "key",
        [](const std::vector<std::string>& args) -> std::optional<std::string> {
            if (args.size() != 1) return std::string("expected \"key <Name>\"");
            // This check is what lets the action below dereference KeyFromName without testing it.
            if (!Engine::Input::KeyFromName(args[0])) return fmt::format("unknown key \"{0}\"", args[0]);
            return std::nullopt;
        },
        [](const std::vector<std::string>& args) { Engine::Input::QueueKeyDown(*Engine::Input::KeyFromName(args[0])); });
    commands.Add("pause", ExpectArguments(0, "pause"), Call(std::move(hooks.pause)));
    commands.Add("resume", ExpectArguments(0, "resume"), Call(std::move(hooks.resume)));
    commands.Add("quit", ExpectArguments(0, "quit"), Call(std::move(hooks.quit)));
    return commands;
}

}  // namespace App
