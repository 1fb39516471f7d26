#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Script.h"

namespace App {

// The script commands the runner knows. Each command checks its arguments
// when the script is read (a bad line stops the program before the first
// frame) and acts when its time has come.
class ScriptCommands {
public:
    using Validator = std::function<std::optional<std::string>(const std::vector<std::string>&)>;
    using Action = std::function<void(const std::vector<std::string>&)>;

    void Add(std::string name, Validator validate, Action act);
    std::optional<std::string> Validate(const ScriptLine& line) const;
    void Execute(const ScriptLine& line) const;

    // What pause, resume and quit do: they act on the runner's own clock.
    struct RunnerHooks {
        std::function<void()> pause;
        std::function<void()> resume;
        std::function<void()> quit;
    };

    // Commands available in every run: key, pause, resume, quit.
    static ScriptCommands Standard(RunnerHooks hooks);

private:
    struct Entry {
        Validator validate;
        Action act;
    };
    std::map<std::string, Entry> _entries;
};

}  // namespace App
