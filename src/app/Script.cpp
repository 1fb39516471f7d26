/*
 * Reads timed commands from text and hands them out as game time passes. Load fetches the file
 * within the size limit and gives the text to Parse, which checks every line against the
 * ScriptCommands and then sorts them by time. TakeDue moves the cursor `_next` through the sorted
 * lines, so each line is handed out once.
 */
#include "app/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "app/ScriptCommands.h"
#include "engine/platform/InputFile.h"

namespace App {

namespace {

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// from_chars ignores the locale and does not skip blanks. The test on `ptr` refuses "5s", and
// isfinite is needed because "inf" and "nan" parse without an error.
bool ParseTime(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0;
}

}  // namespace

std::optional<Script> Script::Parse(const std::string& text, const ScriptCommands& commands, std::string& error) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        // Everything from the first # is dropped, even inside a word: "5 key A#b" reads as "5 key
        // A". Lines with nothing left are skipped but still counted, so messages give the line's
        // place in the file.
        const auto hash = raw.find('#');
        const auto words = SplitWords(hash == std::string::npos ? raw : raw.substr(0, hash));
        if (words.empty()) continue;
        ScriptLine line;
        line.lineNumber = number;
        if (!ParseTime(words[0], line.time)) {
            error = fmt::format("script line {0}: \"{1}\" is not a time in seconds", number, words[0]);
            return std::nullopt;
        }
        if (words.size() < 2) {
            error = fmt::format("script line {0}: a command is missing after the time", number);
            return std::nullopt;
        }
        line.command = words[1];
        line.arguments.assign(words.begin() + 2, words.end());
        if (auto problem = commands.Validate(line)) {
            error = fmt::format("script line {0}: {1}", number, *problem);
            return std::nullopt;
        }
        script._lines.push_back(std::move(line));
    }
    // The file may list its lines in any order, but TakeDue stops at the first line that is not
    // due yet and so relies on this sort.
    std::stable_sort(script._lines.begin(), script._lines.end(),
                     [](const ScriptLine& a, const ScriptLine& b) { return a.time < b.time; });
    return script;
}

std::optional<Script> Script::Load(const std::string& path, const ScriptCommands& commands, std::string& error) {
    // A script is outside input: a regular file of bounded size (a pipe or
    // an endless device would block or grow without end).
    std::string problem;
    const auto text = Engine::InputFile::Read(path, MaxScriptBytes, problem);
    if (!text) {
        error = fmt::format("cannot read the script {0}", problem);
        return std::nullopt;
    }
    return Parse(*text, commands, error);
}

// The pointers refer to elements of `_lines` and hold only while this script keeps them. With
// lines at 1, 1 and 3 s, a call at 2 s returns the first two and leaves `_next` at 2.
std::vector<const ScriptLine*> Script::TakeDue(double gameTime) {
    std::vector<const ScriptLine*> due;
    // A small tolerance so "10 quit" runs in the frame that starts at 10 s
    // even when the frame clock sums to 9.9999999.
    while (_next < _lines.size() && _lines[_next].time <= gameTime + 1e-9) {
        due.push_back(&_lines[_next++]);
    }
    return due;
}

}  // namespace App
