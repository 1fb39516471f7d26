#pragma once

// The whole game in-process and headless, with all systems and views, on a
// copy of the bundled content whose balance may be patched (full rooms,
// endless guests, long boss fights). Frames run on a simulated clock.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "balance/remote/ConfigClient.h"
#include "core/services/SL.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "gameplay/cooking/CookingSystem.h"
#include "gameplay/stage/StageSystem.h"
#include "startup/GameLauncher.h"
#include "support/ProcessDir.h"

namespace BenchSupport {

inline std::string SourceDir() {
    const char* dir = std::getenv("BISTRO_SOURCE_DIR");
    return dir != nullptr ? dir : std::filesystem::current_path().string();
}

struct Patch {
    std::string document;
    std::string key;
    nlohmann::json value;
};

// The patched copies of this process, removed when it ends.
struct PatchedRoots {
    std::vector<std::filesystem::path> roots;
    ~PatchedRoots() {
        std::error_code ignored;
        for (const auto& root : roots) std::filesystem::remove_all(root, ignored);
    }
};

inline PatchedRoots& PatchedRootsOfProcess() {
    static PatchedRoots roots;
    return roots;
}

// A content root whose config has `patches` applied to every record of their
// documents. One per process: the stage and render benchmarks both build the
// full room, and ctest runs them side by side.
inline std::string PatchedContent(const std::string& name, const std::vector<Patch>& patches) {
    namespace fs = std::filesystem;
    const fs::path root = ProcessDir("bistro-bench-" + name);
    fs::remove_all(root);
    PatchedRootsOfProcess().roots.push_back(root);
    fs::copy(SourceDir() + "/content", root, fs::copy_options::recursive);
    for (const Patch& patch : patches) {
        const fs::path path = root / "config" / patch.document;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        auto records = nlohmann::json::parse(text.str());
        for (auto& record : records) record[patch.key] = patch.value;
        std::ofstream(path) << records.dump(2);
    }
    return root.string();
}

// Guests that never finish, arriving fast: the room and queues fill up.
inline std::string FullRoomContent() {
    return PatchedContent("full-room", {{"StageData.json", "spawnDelay", 0.05},
                                        {"StageData.json", "foesPerWaveAmount", 1000},
                                        {"StageGuestConfig.json", "healthDefault", 1000000}});
}

class StageGame {
public:
    static constexpr float Step = 1.0f / 60.0f;

    explicit StageGame(const std::string& content)
        : _data(ProcessDir("bistro-bench-stage-data")) {
        setenv("BISTRO_PROBE_URL", "http://127.0.0.1:9/", 1);
        setenv("BISTRO_GEOIP_URL", "http://127.0.0.1:9/", 1);
        Engine::Debug::SetQuiet(true);
        Engine::Debug::SetConsoleEnabled(false);
        std::filesystem::remove_all(_data);
        Engine::Random::Seed(7);
        ::Game::GameLauncher::ResetForTests();
        Engine::Platform::SetContentDirectory(content);
        Engine::Platform::SetDataDirectory(_data);
        ::Game::ConfigClient::SetDocumentsDirectory(content + "/config");
        ::Game::GameLauncher::Launch();
        for (int i = 0; i < 20000 && !::Game::GameLauncher::IsGameStarted() && !::Game::GameLauncher::HasFailed(); ++i) {
            Frame();
        }
    }
    ~StageGame() {
        ::Game::GameLauncher::ResetForTests();
        Engine::Debug::SetConsoleEnabled(true);
        std::filesystem::remove_all(_data);
    }
    StageGame(const StageGame&) = delete;
    StageGame& operator=(const StageGame&) = delete;

    bool Started() const { return ::Game::GameLauncher::IsGameStarted(); }
    void Frame() { Engine::FrameLoop::RunFrame(Step, _clock += Step); }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) Frame();
    }
    ::Game::Systems::Stage::StageSystem& Stage() {
        return dynamic_cast<::Game::Systems::Stage::StageSystem&>(
            ::Game::Services::SL::Resolve<::Game::Systems::Stage::IStageSystem>());
    }
    const ::Game::Cooking::CookingSystem& Kitchen() {
        return dynamic_cast<const ::Game::Cooking::CookingSystem&>(
            ::Game::Services::SL::Resolve<::Game::Cooking::ICookingSystem>());
    }

private:
    std::string _data;
    double _clock = 0.0;
};

}  // namespace BenchSupport
