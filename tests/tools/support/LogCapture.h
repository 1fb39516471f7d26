/*
 * Gathers engine log lines for tests to inspect. The constructor turns the console off and adds a
 * sink, and the destructor undoes both, leaving the console on whatever its earlier state.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Debug.h"

namespace ToolsTests {

// Collects the engine's log lines while alive, with the console channels off.
class LogCapture {
public:
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };

    LogCapture() {
        Engine::Debug::SetConsoleEnabled(false);
        // The text is copied because a string_view does not own its characters.
        _token = Engine::Debug::AddSink(
            [this](Engine::LogLevel level, std::string_view text) { _lines.push_back({level, std::string(text)}); });
    }
    ~LogCapture() {
        Engine::Debug::RemoveSink(_token);
        Engine::Debug::SetConsoleEnabled(true);
    }
    // The sink holds this object's address, and a copy would remove the same token again.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }

private:
    int _token = 0;
    std::vector<Line> _lines;
};

}  // namespace ToolsTests
