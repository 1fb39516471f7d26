/*
 * Lets a test collect the engine's log in memory, work in a data directory of its own and handle
 * whole files byte for byte. A test runs a controller between these helpers, then searches the log
 * and compares the text left on disk.
 */
#pragma once

#include "support/TempDataDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"

namespace ProfileTests {

// Collects log lines instead of printing them.
class LogCapture {
public:
    LogCapture() {
        Engine::Debug::SetConsoleEnabled(false);
        // The sink keeps `this`, so the object must stay at one address while registered. Copying
        // is therefore deleted, and the destructor removes the sink before `_lines` is destroyed.
        _token = Engine::Debug::AddSink([this](Engine::LogLevel level, std::string_view line) {
            _lines.emplace_back(level, std::string(line));
        });
    }
    ~LogCapture() {
        Engine::Debug::RemoveSink(_token);
        Engine::Debug::SetConsoleEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Matches inside one collected line; text that spans two lines is not found.
    bool Contains(std::string_view text) const { return IndexOf(text) >= 0; }
    // Index of the first line holding `text`, -1 when none.
    int IndexOf(std::string_view text) const {
        for (std::size_t i = 0; i < _lines.size(); ++i) {
            if (_lines[i].second.find(text) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    }
    bool HasErrors() const {
        for (const auto& line : _lines) {
            if (line.first == Engine::LogLevel::Error) return true;
        }
        return false;
    }
    std::string All() const {
        std::string text;
        for (const auto& line : _lines) text += line.second + "\n";
        return text;
    }
    void Clear() { _lines.clear(); }

private:
    int _token = 0;
    std::vector<std::pair<Engine::LogLevel, std::string>> _lines;
};

// A fresh data directory for one test, removed afterwards.
class TempDataDirectory : public TestSupport::TempDataDirectory {
public:
    TempDataDirectory() : TestSupport::TempDataDirectory("bistro-profile") {}
};

// A file that can't be opened gives "", the same as an empty one, so two missing files compare
// equal.
inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const std::string& path, std::string_view text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Without the variable the path starts at ".", so the test must then run from the source root.
inline std::string FixturePath(const std::string& name) {
    const char* root = std::getenv("BISTRO_SOURCE_DIR");
    return std::string(root != nullptr ? root : ".") + "/tests/profile/fixtures/" + name;
}

inline std::string ReadFixture(const std::string& name) { return ReadText(FixturePath(name)); }

}  // namespace ProfileTests
