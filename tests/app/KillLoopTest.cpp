#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "profile/controller/ProfileController.h"
#include "support/BinaryRun.h"

// The game is killed (SIGKILL) at random moments while the greedy player
// plays (its upgrades window closes after each purchase, which saves) and a
// script pauses and resumes it several times a game second (each pause
// saves); after every kill the next start reads a complete profile, and
// nothing goes back beyond the last save that completed. BISTRO_KILLS sets
// the number of kills (30 here, 200 in `make soak`).
namespace {

// What only grows in play: the save counter, the level, the stage and the
// upgrades bought.
struct Progress {
    std::int64_t version = 0;
    int level = 0;
    int stage = 0;
    int upgradeLevels = 0;
};

// A script that earns and saves (each pause saves) several times a second
// of game time, for longer than any run lasts.
std::string EarningScript() {
    std::ostringstream script;
    for (int step = 1; step < 4000; ++step) {
        const double t = step * 0.25;
        script << t << " give Soft 7\n" << t << " give Experience 3\n";
        script << t + 0.1 << " pause\n" << t + 0.15 << " resume\n";
    }
    return script.str();
}

pid_t Start(const std::vector<std::string>& arguments) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    std::vector<char*> argv;
    const std::string binary = std::getenv("BISTRO_BINARY");
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(binary.c_str(), argv.data());
    ::_exit(127);
}

// The version of the last save whose "Content length" line (written once
// both files are) made it into the log.
std::int64_t LastCompletedSave(const std::string& logPath) {
    std::ifstream log(logPath);
    std::int64_t saving = 0;
    std::int64_t completed = 0;
    const std::string save = "Save profile with version: ";
    for (std::string line; std::getline(log, line);) {
        if (const auto at = line.find(save); at != std::string::npos) saving = std::stoll(line.substr(at + save.size()));
        if (line.find("Content length: ") != std::string::npos) completed = saving;
    }
    return completed;
}

// Waits (up to 30 s) until the run's log shows a completed save.
bool WaitForASave(const std::string& logPath) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < giveUp) {
        if (TestSupport::ReadFile(logPath).find("Content length: ") != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// What the game reads now, with the game's own reader; fails the test on
// any reading error.
Progress ReadProfile(const std::string& dataDir) {
    std::vector<std::string> errors;
    const int sink = Engine::Debug::AddSink([&errors](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error) errors.emplace_back(line);
    });
    Engine::Platform::SetDataDirectory(dataDir);
    Progress progress;
    {
        Velto::Profile::ProfileController reader;
        reader.Init();
        const auto& data = *reader.ProfileData();
        progress.version = data.Version;
        const auto section = [&data](const char* name) {
            const auto it = data.Profile.find(name);
            return it != data.Profile.end() ? it->second.Raw() : Velto::Profile::Json::object();
        };
        progress.level = section("Levels").value("Level", 0);
        progress.stage = section("Stage").value("StageIndex", 0);
        for (const auto& upgrade : section("Upgrades").value("UpgradeProfiles", Velto::Profile::Json::array())) {
            progress.upgradeLevels += upgrade.value("LevelValue", 0);
        }
    }
    Engine::Debug::RemoveSink(sink);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return progress;
}

TEST(KillLoop, EveryKillLeavesACompleteProfileThatNeverGoesBack) {
    Engine::Debug::SetConsoleEnabled(false);
    const char* requested = std::getenv("BISTRO_KILLS");
    const int kills = requested != nullptr ? std::atoi(requested) : 30;
    const std::string dir = TestSupport::MakeTempDir("bistro-kills");
    TestSupport::WriteFile(dir + "/earn.txt", EarningScript());
    std::mt19937 random(20240611);
    Progress last;
    int killedAfterASave = 0;
    for (int round = 0; round < kills; ++round) {
        const std::string log = dir + "/run-" + std::to_string(round) + ".log";
        const pid_t game = Start({"--headless", "--seconds", "900", "--speed", "40", "--player", "greedy",
                                  "--seed", std::to_string(round),
                                  "--data-dir", dir + "/data", "--script", dir + "/earn.txt", "--log-file", log,
                                  "--quiet"});
        ASSERT_GT(game, 0);
        // Every other kill lands at any moment of the run, start-up included;
        // the others during play, after the run has saved at least once.
        if (round % 2 == 1) {
            ASSERT_TRUE(WaitForASave(log)) << "round " << round << ": no save within 30 s";
            std::this_thread::sleep_for(std::chrono::milliseconds(random() % 250));
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(30 + random() % 300));
        }
        ::kill(game, SIGKILL);
        int status = 0;
        ::waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the run ended before the kill";

        const std::int64_t completed = LastCompletedSave(log);
        if (completed > last.version) ++killedAfterASave;
        const Progress now = ReadProfile(dir + "/data");
        EXPECT_GE(now.version, completed) << "round " << round << ": a completed save was lost";
        EXPECT_GE(now.version, last.version) << "round " << round;
        EXPECT_GE(now.level, last.level) << "round " << round;
        EXPECT_GE(now.stage, last.stage) << "round " << round;
        EXPECT_GE(now.upgradeLevels, last.upgradeLevels) << "round " << round;
        last = now;
    }
    RecordProperty("kills_after_a_completed_save", killedAfterASave);
    EXPECT_GE(killedAfterASave, kills / 2) << "the kills must land after saves completed, not only during start-ups";
    EXPECT_GT(last.upgradeLevels, 6) << "the greedy player bought nothing";
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

}  // namespace
