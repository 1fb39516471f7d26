#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "balance/ConfigRegistry.h"
#include "balance/remote/ConfigClient.h"
#include "engine/platform/Debug.h"

namespace BalanceTests {

inline std::filesystem::path SourceDir() {
    const char* dir = std::getenv("BISTRO_SOURCE_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
}

inline std::filesystem::path Fixture(const std::string& name) { return SourceDir() / "tests/balance/fixtures" / name; }

// A fresh copy of the minimal valid balance with the files of `overlay`
// (a folder under fixtures/bad, if there is one) put over it and the
// documents named in `removed` taken away.
inline std::string ConfigDirWith(const std::string& overlay, const std::vector<std::string>& removed = {}) {
    namespace fs = std::filesystem;
    // Unique per process: the test runner may run cases side by side.
    static int copies = 0;
    const fs::path dir = fs::temp_directory_path() /
                         ("bistro_balance_" + std::to_string(::getpid()) + "_" + std::to_string(++copies) + "_" + overlay);
    static std::vector<fs::path> made;
    if (made.empty()) {
        std::atexit([] {
            std::error_code ignored;
            for (const fs::path& p : made) fs::remove_all(p, ignored);
        });
    }
    made.push_back(dir);
    fs::remove_all(dir);
    fs::copy(Fixture("minimal"), dir);
    if (!overlay.empty() && fs::exists(Fixture("bad/" + overlay))) {
        fs::copy(Fixture("bad/" + overlay), dir, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    }
    for (const std::string& file : removed) {
        fs::remove(dir / file);
    }
    return dir.string();
}

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture() {
        _token = Engine::Debug::AddSink([this](Engine::LogLevel level, std::string_view line) {
            (level == Engine::LogLevel::Error ? Errors : Infos).emplace_back(line);
        });
    }
    ~LogCapture() { Engine::Debug::RemoveSink(_token); }

    std::vector<std::string> Infos;
    std::vector<std::string> Errors;

private:
    int _token = 0;
};

inline void ResetConfig() {
    Game::ConfigClient::ResetForTests();
    Game::ConfigRegistry::ResetForTests();
}

// Fills the registry from a directory the way the start-up does, without
// waiting for frames.
inline void PrepareRegistry(const std::string& directory) {
    ResetConfig();
    Game::ConfigClient::SetDocumentsDirectory(directory);
    Game::ConfigRegistry::Init();
    Game::ConfigClient::Start({});
    Game::ConfigRegistry::PrepareModelsAndData();
}

}  // namespace BalanceTests
