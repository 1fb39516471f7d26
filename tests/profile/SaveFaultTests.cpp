#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/FileFaults.h"
#include "profile/controller/ProfileController.h"
#include "profile/converters/JsonConverters.h"
#include "ProfileTestBed.h"
#include "ProfileTestSupport.h"
#include "TestRecords.h"
#include "support/CaseName.h"

// Storage fails the way a phone's does, at every step of a save and for
// each file: the last complete save stays readable, the failure is logged
// once, the game goes on, and the next save after the fault succeeds.
namespace ProfileTests {
namespace {

using Engine::FileStep;
using Velto::Profile::Json;
using Velto::Profile::JsonConverters;
using Velto::Profile::ProfileController;
namespace fs = std::filesystem;

struct SaveFault {
    std::string name;
    FileStep step;
    int error;
    bool backup;  // the fault hits the backup, else the main file
};

void PrintTo(const SaveFault& c, std::ostream* out) { *out << c.name; }

std::vector<SaveFault> AllFaults() {
    const std::pair<FileStep, const char*> steps[] = {{FileStep::Open, "Open"},   {FileStep::Write, "Write"},
                                                      {FileStep::Flush, "Flush"}, {FileStep::Close, "Close"},
                                                      {FileStep::Rename, "Rename"},
                                                      {FileStep::DirectoryFlush, "DirectoryFlush"}};
    const std::pair<int, const char*> errors[] = {
        {ENOSPC, "NoSpace"}, {EIO, "IoError"}, {EACCES, "PermissionDenied"}, {EROFS, "ReadOnly"}};
    std::vector<SaveFault> faults;
    for (const auto& [step, stepName] : steps) {
        for (const auto& [error, errorName] : errors) {
            for (const bool backup : {false, true}) {
                faults.push_back({std::string(stepName) + "_" + errorName + (backup ? "_Backup" : "_Main"), step, error,
                                  backup});
            }
        }
    }
    return faults;
}

int LinesWith(const LogCapture& log, const std::string& text) {
    int count = 0;
    const std::string all = log.All();
    for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
    return count;
}

class SaveFaultTest : public testing::TestWithParam<SaveFault>, protected ProfileTestBed {
protected:
    void TearDown() override { Engine::FileFaults::Clear(); }
};

TEST_P(SaveFaultTest, LastCompleteSaveSurvivesAndTheNextSaveWorks) {
    const SaveFault& c = GetParam();
    ProfileController controller;
    controller.Init(JsonConverters::GetAllConverters());
    auto levels = controller.CreateProfileManager<LevelsManager>();
    levels->Profile()->Level = 4;
    controller.Save();  // version 1, the last complete save
    ASSERT_FALSE(log.HasErrors()) << log.All();
    log.Clear();

    const std::string target = c.backup ? dir.BackupFile() : dir.MainFile();
    Engine::FileFaults::Set([&c, target](FileStep step, const std::string& path) {
        return step == c.step && path == target ? c.error : 0;
    });
    levels->Profile()->Level = 5;
    controller.Save();  // version 2 meets the fault
    Engine::FileFaults::Clear();

    const bool saveStands = c.step == FileStep::DirectoryFlush;  // the new file is in place already
    const std::string reason = std::strerror(c.error);
    if (saveStands) {
        EXPECT_EQ(LinesWith(log, "Could not flush directory"), 1) << log.All();
        EXPECT_FALSE(log.HasErrors()) << log.All();
    } else {
        const std::string line = c.backup ? "Backup profile write exception: " : "Main profile write exception: ";
        EXPECT_EQ(LinesWith(log, line), 1) << log.All();
        EXPECT_EQ(LinesWith(log, "write exception"), 1) << log.All();
        EXPECT_NE(log.All().find(reason), std::string::npos) << log.All();
    }
    EXPECT_EQ(controller.LastSaveFailed(), !saveStands && !c.backup);
    // No temporary file is left behind.
    EXPECT_FALSE(fs::exists(target + ".tmp"));

    // What a start now reads: a complete save, never older than the last one that completed.
    {
        log.Clear();
        ProfileController reader;
        reader.Init(JsonConverters::GetAllConverters());
        EXPECT_FALSE(log.HasErrors()) << log.All();
        const bool mainHasTheNewSave = saveStands || c.backup;
        EXPECT_EQ(reader.ProfileData()->Version, mainHasTheNewSave ? 2 : 1);
        EXPECT_EQ(reader.CreateProfileManager<LevelsManager>()->Profile()->Level, mainHasTheNewSave ? 5 : 4);
    }

    // The game goes on, and once the fault is gone its next save lands in both files.
    levels->Profile()->Level = 6;
    controller.Save();
    EXPECT_FALSE(controller.LastSaveFailed());
    EXPECT_EQ(ReadText(dir.MainFile()), ReadText(dir.BackupFile()));
    const Json saved = Json::parse(ReadText(dir.MainFile()));
    EXPECT_EQ(saved["Version"], 3);
    EXPECT_EQ(saved["Profile"]["Levels"]["Level"], 6);
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveFaultTest, testing::ValuesIn(AllFaults()),
                         TestSupport::CaseName{});

// A data directory that refuses every file at start: the run goes on with a
// new profile, each save says why it failed, and saving works once it can.
TEST(SaveFaultStartTest, DataDirectoryNotWritableAtStart) {
    TempDataDirectory dir;
    LogCapture log;
    Engine::FileFaults::Set([](FileStep step, const std::string&) { return step == FileStep::Open ? EACCES : 0; });
    ProfileController controller;
    controller.Init(JsonConverters::GetAllConverters());
    auto levels = controller.CreateProfileManager<LevelsManager>();
    controller.Save();
    controller.Save();
    EXPECT_EQ(LinesWith(log, "Main profile write exception: "), 2) << log.All();
    EXPECT_FALSE(fs::exists(dir.MainFile()));
    Engine::FileFaults::Clear();
    levels->Profile()->Level = 2;
    controller.Save();
    EXPECT_EQ(Json::parse(ReadText(dir.BackupFile()))["Profile"]["Levels"]["Level"], 2);
}

// In a child process with a mount namespace of its own: a tiny tmpfs holds
// the data directory while a filler eats its space during a long run.
// Returns what went wrong ("" when nothing did); fills `skip` when the
// system can't make the file system.
std::string RunOnAFillingDisk(std::string& skip) {
    const std::string mount = fs::temp_directory_path() / ("bistro-tmpfs-" + std::to_string(::getpid()));
    fs::create_directories(mount);
    int report[2];
    if (::pipe(report) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        ::close(report[0]);
        const auto say = [&](const std::string& text) {
            (void)!::write(report[1], text.data(), text.size());
            ::_exit(text.rfind("skip:", 0) == 0 ? 2 : 1);
        };
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=256k") != 0) {
            say(std::string("skip:no small file system can be mounted here (") + std::strerror(errno) + ")");
        }
        Engine::Debug::SetConsoleEnabled(false);
        Engine::Platform::SetDataDirectory(mount);
        std::int64_t lastComplete = 0;
        int failures = 0;
        {
            ProfileController controller;
            controller.Init(JsonConverters::GetAllConverters());
            auto stats = controller.CreateProfileManager<StatsManager>();
            stats->Profile()->StatProfiles.assign(400, {Models::StatType::Health, 1.25f});
            const std::string filler = mount + "/filler";
            const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT, 0644);
            const std::string chunk(4096, 'f');
            for (int save = 0; save < 200; ++save) {
                controller.Save();
                if (!controller.LastSaveFailed()) {
                    lastComplete = controller.ProfileData()->Version;
                } else {
                    ++failures;
                }
                ProfileController reader;
                reader.Init(JsonConverters::GetAllConverters());
                if (reader.ProfileData()->Version < lastComplete) say("a completed save was lost at save " + std::to_string(save));
                if (reader.CreateProfileManager<StatsManager>()->Profile()->StatProfiles.size() != 400u) say("incomplete profile read");
                (void)!::write(fd, chunk.data(), chunk.size());  // the disk fills up
            }
            if (failures == 0) say("the disk never filled up");
            ::close(fd);
            fs::remove(filler);
            controller.Save();
            if (controller.LastSaveFailed()) say("no save after space came back");
        }
        ::_exit(0);
    }
    ::close(report[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::error_code ignored;
    fs::remove(mount, ignored);  // the mount went with the child's namespace
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) {
        skip = text.substr(5);
        return "";
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return text.empty() ? "the child died" : text;
    return "";
}

TEST(SaveFaultStartTest, DiskFillingUpDuringALongRunLosesNoCompletedSave) {
    std::string skip;
    const std::string problem = RunOnAFillingDisk(skip);
    if (!skip.empty()) GTEST_SKIP() << skip;
    EXPECT_EQ(problem, "");
}

}  // namespace
}  // namespace ProfileTests
