#pragma once

#include <optional>
#include <string>
#include <vector>

namespace App {

class ScriptCommands;

// One timed line of a --script file.
struct ScriptLine {
    int lineNumber = 0;
    double time = 0.0;
    std::string command;
    std::vector<std::string> arguments;
};

// Timed commands, sorted by time (stable, so equal times keep file order).
class Script {
public:
    static constexpr std::size_t MaxScriptBytes = 4u * 1024u * 1024u;

    // Parses the text; on the first malformed line returns nullopt and sets
    // `error` to a message naming the line.
    static std::optional<Script> Parse(const std::string& text, const ScriptCommands& commands,
                                       std::string& error);
    static std::optional<Script> Load(const std::string& path, const ScriptCommands& commands,
                                      std::string& error);

    const std::vector<ScriptLine>& Lines() const { return _lines; }
    // Lines due at `gameTime` that have not run yet, in order; advances the cursor.
    std::vector<const ScriptLine*> TakeDue(double gameTime);
    bool Finished() const { return _next >= _lines.size(); }
    // Time of the next line that has not run yet; nullopt when none is left.
    std::optional<double> NextTime() const {
        if (Finished()) return std::nullopt;
        return _lines[_next].time;
    }

private:
    std::vector<ScriptLine> _lines;
    std::size_t _next = 0;
};

}  // namespace App
