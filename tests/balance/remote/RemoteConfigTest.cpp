/*
 * Drives the start of the remote config through the frame loop. Init or the initialization routine
 * begins the work, and completion arrives in a later RunFrame, once the registry is filled. Tests
 * choose the documents with SetDocumentsDirectory before they start the client, then step frames
 * by hand and look at the state between them. The last two tests cover where the account settings
 * come from and how localized text gets its value.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "balance/BalanceFixtures.h"
#include "balance/models/LocalizedText.h"
#include "balance/remote/ConfigClient.h"
#include "balance/remote/RemoteConfigController.h"
#include "balance/remote/RemoteConfigInitializationRoutine.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

namespace {

// Matches part of a line, so the expected text may have more before or after it.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// The client, the frame loop and the platform directories are static, so each test begins with a
// reset and its own setup.
class RemoteConfigTest : public testing::Test {
protected:
    void SetUp() override {
        BalanceTests::ResetConfig();
        Engine::FrameLoop::ResetForTests();
        std::filesystem::create_directories(_dataDir);
        Engine::Platform::SetDataDirectory(_dataDir.string());
    }
    void TearDown() override {
        BalanceTests::ResetConfig();
        std::filesystem::remove_all(_dataDir);
    }

    // Runs one frame of 1/60 s and adds it to _time, so the loop sees a clock that moves forward.
    void RunFrame() {
        _time += 1.0 / 60.0;
        Engine::FrameLoop::RunFrame(1.0f / 60.0f, _time);
    }

    double _time = 0.0;
    // The process id keeps test processes that run at the same time out of each other's directory.
    const std::filesystem::path _dataDir =
        std::filesystem::temp_directory_path() / ("bistro_balance_data_" + std::to_string(::getpid()));
};

TEST_F(RemoteConfigTest, ReadyComesOnALaterFrameAfterTheRegistryIsFilled) {
    Game::ConfigClient::SetDocumentsDirectory(BalanceTests::ConfigDirWith(""));
    BalanceTests::LogCapture log;
    int completions = 0;
    // Taken inside the callback, so it shows what the registry held at that moment and not after
    // the frame.
    std::size_t stagesAtCompletion = 0;
    Game::RemoteConfigController::Init([&] {
        ++completions;
        stagesAtCompletion = Game::ConfigRegistry::Stage::StageData().size();
    });

    // Init by itself neither calls back nor fills the registry; both wait for the frame.
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Game::ConfigRegistry::Stage::StageData().empty());
    RunFrame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(stagesAtCompletion, 2u);
    RunFrame();
    EXPECT_EQ(completions, 1);

    EXPECT_TRUE(Contains(log.Infos, "[RemoteConfigController] Init start"));
    EXPECT_TRUE(Contains(log.Infos, "[RemoteConfigController] Init complete True"));
    EXPECT_TRUE(log.Errors.empty()) << testing::PrintToString(log.Errors);
}

TEST_F(RemoteConfigTest, ASecondInitIsAnsweredTooWithoutReadingTheDataAgain) {
    Game::ConfigClient::SetDocumentsDirectory(BalanceTests::ConfigDirWith(""));
    int first = 0;
    int second = 0;
    Game::RemoteConfigController::Init([&] { ++first; });
    RunFrame();
    ASSERT_EQ(first, 1);

    Game::RemoteConfigController::Init([&] { ++second; });
    EXPECT_EQ(second, 0) << "the answer comes on a later frame";
    // Two frames are run so that a callback fired once per frame would show up as 2.
    RunFrame();
    RunFrame();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(Game::ConfigRegistry::Stage::StageData().size(), 2u);
}

TEST_F(RemoteConfigTest, StartDuringAFrameIsAnsweredInTheNextOne) {
    Game::ConfigClient::SetDocumentsDirectory(BalanceTests::ConfigDirWith(""));
    int completions = 0;
    // The handler is called in both frames, so this flag keeps it to a single Init.
    bool started = false;
    // Update runs before the client's poll within a frame.
    const int token = Engine::FrameLoop::AddHandler(Engine::FramePhase::Update, [&] {
        if (!started) {
            started = true;
            Game::RemoteConfigController::Init([&] { ++completions; });
        }
    });
    RunFrame();
    // Read between the two frames, since completion within the starting frame would already make
    // this 1.
    const int afterStartFrame = completions;
    RunFrame();
    Engine::FrameLoop::RemoveHandler(token);

    EXPECT_TRUE(started);
    EXPECT_EQ(afterStartFrame, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(RemoteConfigTest, RoutineWaitsUntilTheClientReports) {
    Game::ConfigClient::SetDocumentsDirectory(BalanceTests::ConfigDirWith(""));
    // No Init call is needed here, as constructing the routine starts the client.
    const Game::RemoteConfigInitializationRoutine routine;
    EXPECT_TRUE(routine.keepWaiting());
    RunFrame();
    EXPECT_FALSE(routine.keepWaiting());
    EXPECT_TRUE(Game::ConfigClient::Succeeded());
}

TEST_F(RemoteConfigTest, FailureStillCompletesAndPrintsEveryProblem) {
    const std::string dir = BalanceTests::ConfigDirWith("int_out_of_range");
    Game::ConfigClient::SetDocumentsDirectory(dir);
    BalanceTests::LogCapture log;
    const Game::RemoteConfigInitializationRoutine routine;
    RunFrame();

    // Waiting ends on failure as well, so code that waits on the routine must ask Succeeded to
    // learn the outcome.
    EXPECT_FALSE(routine.keepWaiting());
    EXPECT_FALSE(Game::ConfigClient::Succeeded());
    EXPECT_TRUE(Contains(log.Infos, "[RemoteConfigController] Init complete False"));
    EXPECT_TRUE(Contains(log.Errors, "[RemoteConfigController] Couldn't initialize remote config"));
    EXPECT_TRUE(Contains(log.Errors, "[ConfigClient] " + dir + "/RangeInt.json: record [0] \"range\""));
    // What could be read is still prepared.
    EXPECT_EQ(Game::ConfigRegistry::Stage::StageData().size(), 2u);
}

TEST_F(RemoteConfigTest, StartSettingsComeFromTheAccountNotTheCode) {
    struct Case {
        const char* environment;  // null: unset
        const char* setting;      // null: no stored setting
        const char* expected;
    };
    // With neither source the value is empty, and the last row sets both to show that the
    // environment variable wins over the stored setting.
    const Case cases[] = {
        {nullptr, nullptr, ""},
        {nullptr, "from-setting", "from-setting"},
        {"from-environment", nullptr, "from-environment"},
        {"from-environment", "from-setting", "from-environment"},
    };
    const std::pair<const char*, const char*> accounts[] = {
        {"BISTRO_REMOTE_CONFIG_GAME_ID", "RemoteConfigGameId"},
        {"BISTRO_REMOTE_CONFIG_PUBLIC_KEY", "RemoteConfigPublicKey"},
    };
    Engine::Settings::Reload();  // the settings of this test's data directory
    for (const Case& c : cases) {
        for (const auto& [environment, setting] : accounts) {
            // Each row inherits what the row before it left behind, so an absent source has to be
            // cleared and not just skipped. Without this, the second row's setting would still be
            // there in the third.
            if (c.environment != nullptr) {
                ::setenv(environment, c.environment, 1);
            } else {
                ::unsetenv(environment);
            }
            if (c.setting != nullptr) {
                Engine::Settings::SetString(setting, c.setting);
            } else {
                Engine::Settings::DeleteKey(setting);
            }
        }
        const Game::RemoteConfigAppConfig settings = Game::RemoteConfigController::CreateAppConfig();
        const std::string where = std::string(c.environment ? c.environment : "-") + " / " + (c.setting ? c.setting : "-");
        EXPECT_EQ(settings.GameId, c.expected) << where;
        EXPECT_EQ(settings.PublicKey, c.expected) << where;
        EXPECT_EQ(settings.Environment, Game::RemoteConfigEnvironment::Development);
        EXPECT_TRUE(settings.OfflineMode);
    }
    // Environment variables belong to the process and would outlast the removal of the data
    // directory.
    for (const auto& [environment, setting] : accounts) {
        ::unsetenv(environment);
        Engine::Settings::DeleteKey(setting);
    }
}

TEST_F(RemoteConfigTest, LocalizedTextGoesThroughTheHook) {
    const Models::LocalizedText text{"Upgrades/Attack"};
    EXPECT_EQ(text.Value(), "Upgrades/Attack");
    // This hook answers an unknown key with an empty string, and Value then falls back to the key
    // itself, as the last check shows with Upgrades/Speed.
    Game::ConfigClient::SetLocalizationHook([](const std::string& key) {
        return key == "Upgrades/Attack" ? std::string("Attack") : std::string();
    });
    EXPECT_EQ(text.Value(), "Attack");
    EXPECT_EQ(Models::LocalizedText{"Upgrades/Speed"}.Value(), "Upgrades/Speed");
}

}  // namespace
