#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "balance/remote/ConfigClient.h"
#include "core/services/SL.h"
#include "engine/time/Time.h"
#include "startup/GameLauncher.h"
#include "gameplay/stage/StageSystem.h"
#include "startup/StartupHarness.h"
#include "support/BinaryRun.h"

namespace StartupTests {

// The real game in this process on a copy of the repository's content whose
// balance documents carry the given changes (every record of the document).
class StageGameHarness : public StartupHarness {
public:
    // Every record of the document, or only the one with `configId` when set.
    struct Patch {
        std::string document;
        std::string key;
        nlohmann::json value;
        std::string configId = {};
    };

protected:

    void StartWith(const std::vector<Patch>& patches) {
        namespace fs = std::filesystem;
        _content = TestSupport::MakeTempDir("bistro-stage-content");
        fs::copy(TestSupport::SourceDir() + "/content", _content,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const Patch& patch : patches) {
            const std::string path = _content + "/config/" + patch.document;
            auto records = nlohmann::json::parse(TestSupport::ReadFile(path));
            for (auto& record : records) {
                if (patch.configId.empty() || record.value("configId", "") == patch.configId) record[patch.key] = patch.value;
            }
            TestSupport::WriteFile(path, records.dump(2));
        }
        UseContent(_content);
        // Watching the stage from its first frame on.
        Start([this] { WatchStage(); });
        ASSERT_TRUE(Game::GameLauncher::IsGameStarted()) << Game::GameLauncher::FailureText() << AllLines();
    }

    void TearDown() override {
        StartupHarness::TearDown();
        if (!_content.empty()) std::filesystem::remove_all(_content);
    }

    // Frame of the first boss fight seen while starting; -1 before one.
    long long firstFightFrame = -1;

    static Game::Systems::Stage::StageSystem& Stage() {
        return dynamic_cast<Game::Systems::Stage::StageSystem&>(
            Game::Services::SL::Resolve<Game::Systems::Stage::IStageSystem>());
    }

    // Frames until `done` answers true, at most `seconds` of game time; false when it never did.
    template <class Predicate>
    bool RunUntil(Predicate done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (done()) return true;
            RunFrame();
        }
        return done();
    }

    const std::string& ContentDir() const { return _content; }

private:
    void WatchStage() {
        if (firstFightFrame >= 0) return;
        try {
            if (Stage().StageState() == Game::StageState::BossFight) firstFightFrame = Engine::Time::FrameCount();
        } catch (const std::exception&) {
            // Not set up yet.
        }
    }

    std::string _content;
};

}  // namespace StartupTests
