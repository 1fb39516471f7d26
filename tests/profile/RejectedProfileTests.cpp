#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/FileFaults.h"
#include "profile/controller/ProfileController.h"
#include "ProfileTestBed.h"
#include "ProfileTestSupport.h"
#include "TestRecords.h"
#include "support/CaseName.h"

// What the game could not read is never destroyed: a rejected section is
// taken from a backup that holds it intact, and a rejected or unreadable file
// is copied aside before the first save replaces it.
namespace ProfileTests {
namespace {

using Velto::Profile::Json;
using Velto::Profile::ProfileController;
namespace fs = std::filesystem;

std::string Document(const std::string& sections, int version) {
    return R"({"Profile":)" + sections + R"(,"Version":)" + std::to_string(version) + R"(,"SessionNumber":3})";
}

const std::string GoodSections =
    R"({"Resources":{"ResourceProfilesByType":{"Soft":{"TypeName":"ResourceProfile","Profile":)"
    R"({"ResourceType":1,"ResourceAmount":900}}}},"Levels":{"Level":8}})";

// Files beside `path` whose names mark them as kept copies of it.
std::vector<fs::path> CopiesOf(const std::string& path) {
    std::vector<fs::path> copies;
    const std::string prefix = fs::path(path).stem().string() + "-rejected-";
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
        if (entry.path().filename().string().starts_with(prefix)) copies.push_back(entry.path());
    }
    return copies;
}

class RejectedProfileTest : public testing::Test, protected ProfileTestBed {
protected:
    void TearDown() override { Engine::FileFaults::Clear(); }

    std::unique_ptr<ProfileController> StartController() {
        auto controller = ProfileTestBed::StartController();
        resources = controller->CreateProfileManager<ResourcesManager>();
        levels = controller->CreateProfileManager<LevelsManager>();
        return controller;
    }

    int Soft() const {
        const auto& byType = resources->Profile()->ResourceProfilesByType;
        const auto it = byType.find(Models::ResourceType::Soft);
        return it == byType.end() || it->second.Profile == nullptr
                   ? -1
                   : static_cast<const ResourceProfile&>(*it->second.Profile).ResourceAmount;
    }

    std::shared_ptr<ResourcesManager> resources;
    std::shared_ptr<LevelsManager> levels;
};

struct BadResourcesCase {
    const char* name;
    const char* resources;  // the "Resources" section of the main file
};

void PrintTo(const BadResourcesCase& c, std::ostream* out) { *out << c.name; }

class BadResourcesTest : public RejectedProfileTest, public testing::WithParamInterface<BadResourcesCase> {};

// The main file's section is refused, the older backup's is intact: the
// player keeps the backup's resources, the main file's bytes are kept aside
// before the save, and the rest of the main file is used as it was.
TEST_P(BadResourcesTest, TakesTheSectionFromTheBackupAndKeepsTheMainFile) {
    const std::string main = Document(std::string(R"({"Resources":)") + GetParam().resources + R"(,"Levels":{"Level":9}})", 6);
    WriteText(dir.MainFile(), main);
    WriteText(dir.BackupFile(), Document(GoodSections, 5));

    auto controller = StartController();
    EXPECT_EQ(Soft(), 900) << log.All();
    EXPECT_EQ(levels->Profile()->Level, 9);
    EXPECT_EQ(controller->ProfileData()->Version, 6);
    EXPECT_TRUE(log.Contains("Profile section Resources read from the backup")) << log.All();
    EXPECT_TRUE(CopiesOf(dir.MainFile()).empty()) << "nothing is copied before a save";

    controller->Save();
    const auto copies = CopiesOf(dir.MainFile());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadText(copies[0].string()), main);
    EXPECT_TRUE(log.Contains("Kept a copy of the rejected profile file " + dir.MainFile() + " at " + copies[0].string()))
        << log.All();
    EXPECT_TRUE(CopiesOf(dir.BackupFile()).empty());
    EXPECT_EQ(Json::parse(ReadText(dir.MainFile()))["Profile"]["Resources"]["ResourceProfilesByType"]["Soft"]["Profile"]
                  ["ResourceAmount"],
              900);
    controller->Save();
    EXPECT_EQ(CopiesOf(dir.MainFile()).size(), 1u) << "one copy per rejected file";
}

INSTANTIATE_TEST_SUITE_P(
    Sections, BadResourcesTest,
    testing::Values(
        BadResourcesCase{"AmountOutOfRange",
                         R"({"ResourceProfilesByType":{"Soft":{"TypeName":"ResourceProfile","Profile":{"ResourceAmount":1e12}}}})"},
        BadResourcesCase{"WrongType",
                         R"({"ResourceProfilesByType":{"Soft":{"TypeName":"ResourceProfile","Profile":{"ResourceAmount":"lots"}}}})"},
        BadResourcesCase{"UnknownMapKey", R"({"ResourceProfilesByType":{"Gold":{"TypeName":"ResourceProfile","Profile":{}}}})"},
        BadResourcesCase{"UnknownContainerClass",
                         R"({"ResourceProfilesByType":{"Soft":{"TypeName":"Treasure","Profile":{"ResourceAmount":5}}}})"},
        BadResourcesCase{"DuplicateKeyLastOneBad",
                         R"({"ResourceProfilesByType":{},"ResourceProfilesByType":[]})"},
        BadResourcesCase{"SectionIsAnArray", "[1,2]"},
        BadResourcesCase{"SectionIsAString", R"("rich")"}),
    TestSupport::CaseName{});

// Main and backup hold the same refused section: it gets its default, and
// the next save keeps the original main file beside the new one.
TEST_F(RejectedProfileTest, SameBadSectionInBothFilesIsKeptAsideBeforeTheSave) {
    const std::string text = Document(R"({"Levels":{"Level":"nine"}})", 4);
    WriteText(dir.MainFile(), text);
    WriteText(dir.BackupFile(), text);
    auto controller = StartController();
    EXPECT_EQ(levels->Profile()->Level, 1);
    const std::string all = log.All();
    EXPECT_EQ(all.find("Converting object to profile"), all.rfind("Converting object to profile")) << "logged once\n" << all;
    EXPECT_FALSE(log.Contains("reading it from the backup")) << "an identical backup is not tried";
    controller->Save();
    const auto copies = CopiesOf(dir.MainFile());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadText(copies[0].string()), text);
}

struct UnreadableCase {
    const char* name;
    int readErrno;          // injected into every read of the main file, 0: none
    const char* mainText;   // written as the main file
    bool copyExpected;
};

void PrintTo(const UnreadableCase& c, std::ostream* out) { *out << c.name; }

class UnreadableMainTest : public RejectedProfileTest, public testing::WithParamInterface<UnreadableCase> {};

// Without a backup a new profile starts, but the file that could not be
// read is kept: nothing of the player's progress is overwritten unseen.
TEST_P(UnreadableMainTest, IsKeptBesideTheNewProfile) {
    const UnreadableCase& c = GetParam();
    WriteText(dir.MainFile(), c.mainText);
    const std::string mainPath = dir.MainFile();
    if (c.readErrno != 0) {
        Engine::FileFaults::Set([mainPath, errnoValue = c.readErrno](Engine::FileStep step, const std::string& path) {
            return step == Engine::FileStep::Read && path == mainPath ? errnoValue : 0;
        });
    }
    auto controller = StartController();
    Engine::FileFaults::Clear();
    EXPECT_TRUE(log.Contains("Profile file does not exist, create a new one")) << log.All();
    controller->Save();
    const auto copies = CopiesOf(dir.MainFile());
    ASSERT_EQ(copies.size(), c.copyExpected ? 1u : 0u) << log.All();
    if (c.copyExpected) {
        EXPECT_EQ(ReadText(copies[0].string()), c.mainText);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableMainTest,
    testing::Values(UnreadableCase{"IoError", EIO, R"({"Profile":{},"Version":12})", true},
                    UnreadableCase{"PermissionDenied", EACCES, R"({"Profile":{},"Version":12})", true},
                    UnreadableCase{"NotJson", 0, "Version 12, level 9", true},
                    UnreadableCase{"DeepNesting", 0, "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]", true},
                    UnreadableCase{"EmptyHoldsNothing", 0, "", false}),
    TestSupport::CaseName{});

TEST_F(RejectedProfileTest, BothFilesUnreadableAreBothKept) {
    WriteText(dir.MainFile(), "main garbage");
    WriteText(dir.BackupFile(), "backup garbage");
    auto controller = StartController();
    controller->Save();
    ASSERT_EQ(CopiesOf(dir.MainFile()).size(), 1u);
    ASSERT_EQ(CopiesOf(dir.BackupFile()).size(), 1u);
    EXPECT_EQ(ReadText(CopiesOf(dir.BackupFile())[0].string()), "backup garbage");
    EXPECT_EQ(Json::parse(ReadText(dir.BackupFile()))["Version"], 1);
}

// A copy that can't be made keeps the file in place: that save fails and
// the next one tries again, copy first.
TEST_F(RejectedProfileTest, FileStaysWhenItsCopyCannotBeMade) {
    WriteText(dir.MainFile(), "main garbage");
    auto controller = StartController();
    const std::string mainPath = dir.MainFile();
    Engine::FileFaults::Set([mainPath](Engine::FileStep step, const std::string& path) {
        return path == mainPath && (step == Engine::FileStep::Link || step == Engine::FileStep::Read) ? EIO : 0;
    });
    controller->Save();
    EXPECT_TRUE(log.Contains("Main profile write exception: cannot keep a copy of the rejected profile file")) << log.All();
    EXPECT_EQ(ReadText(dir.MainFile()), "main garbage");
    EXPECT_FALSE(fs::exists(dir.BackupFile()));

    Engine::FileFaults::Clear();
    controller->Save();
    ASSERT_EQ(CopiesOf(dir.MainFile()).size(), 1u);
    EXPECT_EQ(ReadText(CopiesOf(dir.MainFile())[0].string()), "main garbage");
    EXPECT_EQ(Json::parse(ReadText(dir.MainFile()))["Version"], 2);
}

}  // namespace
}  // namespace ProfileTests
