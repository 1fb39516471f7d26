/*
 * Runs real saves into a temporary directory and checks what is left after a failed write, a value
 * that can't be serialized, or a kill in mid-save. The tests change a profile through its manager,
 * call Save, then judge by the files, the log and the controller's state. The fixture's two event
 * counters show how far a save got: serialized, or failed while writing.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "profile/controller/ProfileController.h"
#include "profile/converters/JsonConverters.h"
#include "ProfileTestBed.h"
#include "ProfileTestSupport.h"
#include "TestRecords.h"
#include "support/CaseName.h"

namespace ProfileTests {
namespace {

using Velto::Profile::Json;
using Velto::Profile::JsonConverters;
using Velto::Profile::ProfileController;
namespace fs = std::filesystem;

class ProfileWritingTest : public testing::Test, protected ProfileTestBed {
protected:
    // Hides the base version to add the counters once Init is done. The handlers keep `this`, so
    // the controller must not raise events after the fixture is gone; tests hold it in a local.
    std::unique_ptr<ProfileController> StartController() {
        auto controller = ProfileTestBed::StartController();
        controller->WriteProfileToFileExceptionEvent.Add([this](const std::exception&) { ++writeErrors; });
        controller->ProfileSerializedEvent.Add([this](const std::string&) { ++serialized; });
        return controller;
    }

    // Counts failures of the main and of the backup file alike.
    int writeErrors = 0;
    // Rises once the text is made, even if writing it then fails.
    int serialized = 0;
};

struct WriteFailureCase {
    const char* name;
    // Tests run as root, which ignores permissions: a path that can't be
    // replaced stands in for a read-only directory.
    std::function<void(const TempDataDirectory&)> breakWrite;
    std::function<void(const TempDataDirectory&)> repair;
    const char* expectedError;
    // Also decides LastSaveFailed: a save whose main file was written counts as good although its
    // backup failed.
    bool mainWritten;
    bool simulate;
};
void PrintTo(const WriteFailureCase& c, std::ostream* os) { *os << c.name; }

class WriteFailureTest : public ProfileWritingTest, public testing::WithParamInterface<WriteFailureCase> {};

TEST_P(WriteFailureTest, IsReportedAndTheNextSaveTriesAgain) {
    const WriteFailureCase& c = GetParam();
    auto controller = StartController();
    auto levels = controller->CreateProfileManager<LevelsManager>();
    levels->Profile()->Level = 3;
    // Broken after the controller has started, so the fault meets the save and not the initial
    // read.
    c.breakWrite(dir);
    controller->SimulateWriteProfileFail = c.simulate;

    controller->Save();
    EXPECT_TRUE(log.Contains(c.expectedError)) << log.All();
    EXPECT_EQ(writeErrors, 1);
    EXPECT_EQ(serialized, 1);
    EXPECT_EQ(fs::is_regular_file(dir.MainFile()), c.mainWritten);
    EXPECT_EQ(controller->LastSaveFailed(), !c.mainWritten);
    // Holds in all cases: a failed main write stops the save before the backup, and otherwise the
    // backup itself is what failed.
    EXPECT_FALSE(fs::is_regular_file(dir.BackupFile()));
    EXPECT_EQ(levels->Profile()->Level, 3);
    EXPECT_FALSE(controller->ProfileData()->Profile.find("Levels")->second.IsRaw());

    c.repair(dir);
    controller->SimulateWriteProfileFail = false;
    controller->Save();
    // Still 1, so the second save raised no further write error.
    EXPECT_EQ(writeErrors, 1);
    EXPECT_FALSE(controller->LastSaveFailed());
    EXPECT_EQ(ReadText(dir.MainFile()), ReadText(dir.BackupFile()));
    const Json saved = Json::parse(ReadText(dir.MainFile()));
    // The failed save used up version 1, so the retry writes version 2.
    EXPECT_EQ(saved["Version"], 2);
    EXPECT_EQ(saved["Profile"]["Levels"]["Level"], 3);
}

// Fills both hooks of the simulated case, because calling an empty std::function would throw.
void Nothing(const TempDataDirectory&) {}

// The path cases put the wrong kind of entry in the way: a file where the profile directory
// belongs, or a directory holding the ".tmp" name beside the main or backup file. These
// directories stay empty, so fs::remove can delete them in the repair step.
INSTANTIATE_TEST_SUITE_P(
    WriteFailures, WriteFailureTest,
    testing::Values(
        WriteFailureCase{"ProfileDirectoryIsAFile",
                         [](const TempDataDirectory& d) { WriteText(d.ProfileDirectory(), "not a directory"); },
                         [](const TempDataDirectory& d) { fs::remove(d.ProfileDirectory()); },
                         "Main profile write exception: ", false, false},
        WriteFailureCase{"MainCannotBeReplaced",
                         [](const TempDataDirectory& d) { fs::create_directories(d.MainFile() + ".tmp"); },
                         [](const TempDataDirectory& d) { fs::remove(d.MainFile() + ".tmp"); },
                         "Main profile write exception: ", false, false},
        WriteFailureCase{"BackupCannotBeReplaced",
                         [](const TempDataDirectory& d) { fs::create_directories(d.BackupFile() + ".tmp"); },
                         [](const TempDataDirectory& d) { fs::remove(d.BackupFile() + ".tmp"); },
                         "Backup profile write exception: ", true, false},
        WriteFailureCase{"Simulated", Nothing, Nothing, "Simulate profile write fail: Simulation", false, true}),
    TestSupport::CaseName{});

// JSON has no form for NaN, so this save must stop at serializing, before either file is touched.
TEST_F(ProfileWritingTest, NonFiniteNumberFailsTheSaveAndKeepsTheLastGoodFiles) {
    auto controller = StartController();
    auto stats = controller->CreateProfileManager<StatsManager>();
    stats->Profile()->StatProfiles.push_back({Models::StatType::Speed, 1.5f});
    controller->Save();
    const std::string good = ReadText(dir.MainFile());

    stats->Profile()->StatProfiles[0].StatValue = std::nanf("");
    controller->Save();
    EXPECT_TRUE(log.Contains("Serializing profile error: ")) << log.All();
    EXPECT_EQ(serialized, 1);
    EXPECT_EQ(ReadText(dir.MainFile()), good);
    EXPECT_EQ(ReadText(dir.BackupFile()), good);

    stats->Profile()->StatProfiles[0].StatValue = 2.0f;
    controller->Save();
    // The refused save took version 2, so the versions run 1, 2 (never on disk), 3.
    EXPECT_EQ(Json::parse(ReadText(dir.MainFile()))["Version"], 3);
}

// Saves in a child process that is killed at a random moment, many times over:
// every time, the next start must read a complete profile from the main file.
TEST_F(ProfileWritingTest, KillDuringRepeatedSavesNeverLeavesAnIncompleteProfile) {
    // The fixed seed repeats the same delays, though where a kill lands still depends on
    // scheduling.
    std::mt19937 random(20240501);
    std::int64_t lastVersion = 0;
    for (int round = 0; round < 30; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child loops until it is killed, so it never returns into the test framework or runs
        // the fixture's destructors, which would remove the directory the parent still uses. It
        // loads what earlier rounds saved and counts on from there.
        if (child == 0) {
            ProfileController controller;
            controller.Init(JsonConverters::GetAllConverters());
            auto levels = controller.CreateProfileManager<LevelsManager>();
            auto stats = controller.CreateProfileManager<StatsManager>();
            // Assigning replaces the list loaded from an earlier round, so the size stays 300 and
            // the parent can check for exactly that.
            stats->Profile()->StatProfiles.assign(300, {Models::StatType::Health, 12.75f});
            for (;;) {
                // Level and Version move together, so a torn or mixed file shows.
                ++levels->Profile()->Level;
                controller.Save();
            }
        }
        // Waits 500 to 15499 microseconds, so a kill can also land before the first save of a
        // round.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 15000));
        kill(child, SIGKILL);
        int status = 0;
        // Reaps the child and makes sure it is gone before its files are read.
        waitpid(child, &status, 0);

        log.Clear();
        ProfileController reader;
        reader.Init(JsonConverters::GetAllConverters());
        const std::int64_t version = reader.ProfileData()->Version;
        // Version 0 means a new profile was started, which is fine just as long as no earlier
        // round had completed a save.
        if (version == 0) {
            EXPECT_EQ(lastVersion, 0) << "progress lost in round " << round;
            continue;
        }
        EXPECT_TRUE(log.Contains("Read main profile")) << round;
        EXPECT_FALSE(log.HasErrors()) << "round " << round << "\n" << log.All();
        // Equal is allowed, since a child may die before it completes a save of its own.
        EXPECT_GE(version, lastVersion) << round;
        // A new profile has Level 1 and Version 0; the first pass saves Level 2 as Version 1, and
        // the gap of one stays across rounds.
        EXPECT_EQ(reader.CreateProfileManager<LevelsManager>()->Profile()->Level, version + 1) << round;
        EXPECT_EQ(reader.CreateProfileManager<StatsManager>()->Profile()->StatProfiles.size(), 300u) << round;
        lastVersion = version;
    }
    // Without this the test could pass with all rounds skipped by the `continue` above.
    EXPECT_GT(lastVersion, 0) << "no save completed in any round";
}

}  // namespace
}  // namespace ProfileTests
