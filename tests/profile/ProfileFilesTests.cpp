/*
 * Runs ProfileController against real main and backup files in a temporary directory. Start-up
 * tries the main file, then the backup, and finally makes a new document; the tests follow that
 * path through the order of the log lines as well as the resulting data. Where stored values
 * matter, a second controller is started so that they come from disk and not from memory. The log
 * collects the lines of every controller in a test, so it is cleared before a later one is judged
 * alone.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "engine/platform/Platform.h"
#include "profile/controller/ProfileController.h"
#include "ProfileTestBed.h"
#include "ProfileTestSupport.h"
#include "TestRecords.h"
#include "support/CaseName.h"

namespace ProfileTests {
namespace {

using Velto::Profile::Json;
using Velto::Profile::ProfileController;

// Test bodies are subclasses of the fixture, so protected inheritance is enough for them to reach
// dir, log and StartController.
class ProfileFilesTest : public testing::Test, protected ProfileTestBed {};

TEST_F(ProfileFilesTest, FirstStartMakesANewDocument) {
    auto controller = StartController();
    EXPECT_TRUE(log.Contains("[ProfileController] Profile file does not exist, create a new one"));
    EXPECT_TRUE(log.Contains("Set profile version: 0, session: 1"));
    EXPECT_EQ(controller->ProfileData()->Version, 0);
    EXPECT_EQ(controller->SessionNumber(), 1);
    EXPECT_TRUE(controller->IsFirstSession());
    // Start-up alone writes nothing. Version 0 marks a document that has not been saved yet, while
    // the session number already counts this start.
    EXPECT_FALSE(std::filesystem::exists(dir.MainFile()));
}

TEST_F(ProfileFilesTest, SaveWritesTheSameCompactDocumentToBothFiles) {
    auto controller = StartController();
    auto levels = controller->CreateProfileManager<LevelsManager>();
    levels->Profile()->Level = 3;
    controller->Save();

    const std::string main = ReadText(dir.MainFile());
    ASSERT_FALSE(main.empty());
    EXPECT_EQ(main, ReadText(dir.BackupFile()));
    // The search covers the whole text, so it relies on no stored string containing a space or a
    // line break.
    EXPECT_EQ(main.find_first_of("\n "), std::string::npos) << main;
    const Json saved = Json::parse(main);
    std::vector<std::string> keys;
    // Json keeps keys in document order, so this list checks the written order, which is not
    // alphabetical.
    for (const auto& [key, value] : saved.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Profile", "Version", "ApplicationVersion", "UserId", "DateTime",
                                              "SessionNumber", "GameTime"}));
    EXPECT_EQ(saved["Profile"].dump(), R"({"Levels":{"Level":3}})");
    EXPECT_EQ(saved["Version"], 1);
    EXPECT_EQ(saved["ApplicationVersion"], Engine::Platform::ApplicationVersion());
    EXPECT_TRUE(saved["UserId"].is_null());
    // The fraction may be missing or have up to seven digits, but the offset must be there in
    // numeric form.
    EXPECT_TRUE(std::regex_match(saved["DateTime"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{1,7})?[+-]\d\d:\d\d)")))
        << saved["DateTime"];
    EXPECT_EQ(saved["SessionNumber"], 1);
    EXPECT_TRUE(log.Contains("Save profile with version: 1"));
    // The length is the exact size of the file in bytes; the times vary from run to run, so only
    // their format is matched.
    EXPECT_TRUE(std::regex_search(log.All(), std::regex(
        "Content length: " + std::to_string(main.size()) + R"(, serialize time: \d+\.\d\d ms, write time: \d+\.\d\d ms)")));

    // Dropping the first controller and clearing the log ensures that the lines and values below
    // belong to the second start.
    controller.reset();
    log.Clear();
    auto next = StartController();
    EXPECT_TRUE(log.Contains("Read main profile"));
    EXPECT_FALSE(log.Contains("Read backup profile"));
    EXPECT_EQ(next->ProfileData()->Version, 1);
    // Reading leaves the version at the saved 1, but each start counts as a session, so 1 becomes
    // 2.
    EXPECT_EQ(next->SessionNumber(), 2);
    EXPECT_EQ(next->CreateProfileManager<LevelsManager>()->Profile()->Level, 3);
}

// One way of spoiling the main file. writeMain receives the path and not a stream, because a case
// may create something other than a regular file, such as a pipe.
struct BadMainCase {
    const char* name;
    std::function<void(const std::string& path)> writeMain;
    const char* expectedError;  // nullptr: refused without a message
};
void PrintTo(const BadMainCase& c, std::ostream* os) { *os << c.name; }

void Fixture(const std::string& path, const char* name) { WriteText(path, ReadFixture(name)); }

// Adds only the parameter interface, because ProfileFilesTest already derives from testing::Test
// and TestWithParam would bring in a second copy of that base.
class BadMainFileTest : public ProfileFilesTest, public testing::WithParamInterface<BadMainCase> {};

// Whatever is in the main file, the start-up neither crashes nor loses the
// backup, and the next save repairs the main file.
TEST_P(BadMainFileTest, FallsBackToTheBackupAndKeepsIt) {
    const BadMainCase& c = GetParam();
    c.writeMain(dir.MainFile());
    Fixture(dir.BackupFile(), "valid-backup.json");
    const std::string backup = ReadText(dir.BackupFile());

    auto controller = StartController();
    // Positions in the log prove order as well as presence: the attempt on the main file, then its
    // error, then the backup.
    const int main = log.IndexOf("Read main profile");
    const int fallback = log.IndexOf("Read backup profile");
    EXPECT_GE(main, 0);
    EXPECT_GT(fallback, main);
    if (c.expectedError != nullptr) {
        const int error = log.IndexOf(c.expectedError);
        EXPECT_GT(error, main) << log.All();
        EXPECT_LT(error, fallback) << log.All();
    } else {
        // Only the empty main file takes this branch: it is passed over without an error being
        // logged.
        EXPECT_FALSE(log.HasErrors()) << log.All();
    }
    EXPECT_EQ(controller->ProfileData()->Version, 7);
    EXPECT_EQ(controller->SessionNumber(), 5);
    // This comparison has to come before the save below, because Save writes the backup file as
    // well.
    EXPECT_EQ(ReadText(dir.BackupFile()), backup);

    controller->Save();
    // The backup's version 7 plus one save gives 8. In the Pipe case this read can finish only
    // because the save has put a regular file in place of the pipe.
    EXPECT_EQ(Json::parse(ReadText(dir.MainFile()))["Version"], 8);
}

// The expected texts show how far each file gets. A read error stops before parsing, as with the
// pipe and the 104857600 spaces. Blank text and a literal null yield no document and count as
// invalid. The others fail while parsing or converting. For the nested arrays, column 65 is the
// first bracket beyond the 64 allowed levels. The session number 4294967296 is one more than 32
// bits can hold and would wrap to 0 if it were cut.
INSTANTIATE_TEST_SUITE_P(
    BadMainFiles, BadMainFileTest,
    testing::Values(
        BadMainCase{"Empty", [](const std::string& p) { Fixture(p, "bad/empty.json"); }, nullptr},
        BadMainCase{"Blank", [](const std::string& p) { Fixture(p, "bad/blank.json"); }, "Profile json is invalid"},
        BadMainCase{"Null", [](const std::string& p) { Fixture(p, "bad/null.json"); }, "Profile json is invalid"},
        BadMainCase{"Truncated", [](const std::string& p) { Fixture(p, "bad/truncated.json"); },
                    "Deserializing profile error: "},
        BadMainCase{"NotJson", [](const std::string& p) { Fixture(p, "bad/not-json.txt"); },
                    "Deserializing profile error: "},
        BadMainCase{"Array", [](const std::string& p) { Fixture(p, "bad/array.json"); },
                    "Deserializing profile error: expected an object but got array"},
        BadMainCase{"VersionText", [](const std::string& p) { Fixture(p, "bad/version-abc.json"); },
                    "Deserializing profile error: Version: expected a number but got string"},
        BadMainCase{"ProfileNumber", [](const std::string& p) { Fixture(p, "bad/profile-number.json"); },
                    "Deserializing profile error: Profile: expected an object but got number"},
        BadMainCase{"NumberOverflow", [](const std::string& p) { Fixture(p, "bad/overflow.json"); },
                    "Deserializing profile error: "},
        BadMainCase{"SessionBeyond32Bits", [](const std::string& p) { Fixture(p, "bad/session-beyond-32-bits.json"); },
                    "Deserializing profile error: SessionNumber: value 4294967296 is out of range"},
        BadMainCase{"HundredMegabytesOfSpaces",
                    [](const std::string& p) {
                        std::filesystem::create_directories(std::filesystem::path(p).parent_path());
                        WriteText(p, std::string(100u * 1024u * 1024u, ' '));
                    },
                    "Profile read error: "},
        BadMainCase{"Pipe",
                    [](const std::string& p) {
                        // mkfifo does not create missing parent directories, and the controller
                        // has not started yet, so the directory is made here.
                        std::filesystem::create_directories(std::filesystem::path(p).parent_path());
                        // An ordinary blocking open for reading waits until a pipe has a writer,
                        // and this one has none, so the case also shows that start-up does not
                        // hang.
                        ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
                    },
                    "Profile read error: "},
        BadMainCase{"MillionNestedArrays",
                    [](const std::string& p) { WriteText(p, std::string(1'000'000, '[') + std::string(1'000'000, ']')); },
                    "Deserializing profile error: invalid JSON at line 1, column 65: nested deeper than 64 levels"}),
    TestSupport::CaseName{});

TEST_F(ProfileFilesTest, UnreadableMainWithoutBackupStartsANewDocument) {
    Fixture(dir.MainFile(), "bad/not-json.txt");
    auto controller = StartController();
    const int error = log.IndexOf("Deserializing profile error: ");
    EXPECT_GE(error, 0);
    // The message appears although a main file is present: it is logged once neither file has
    // yielded a document.
    EXPECT_GT(log.IndexOf("Profile file does not exist, create a new one"), error);
    EXPECT_FALSE(log.Contains("Read backup profile"));
    EXPECT_EQ(controller->ProfileData()->Version, 0);
}

TEST_F(ProfileFilesTest, MissingMainReadsTheBackup) {
    Fixture(dir.BackupFile(), "valid-backup.json");
    auto controller = StartController();
    EXPECT_FALSE(log.Contains("Read main profile"));
    EXPECT_TRUE(log.Contains("Read backup profile"));
    EXPECT_EQ(controller->ProfileData()->Version, 7);
}

// A document written elsewhere, with keys in another order, raw sections,
// containers and enumeration names as keys, keeps every value through a save.
TEST_F(ProfileFilesTest, ForeignDocumentKeepsEveryValueThroughASave) {
    Fixture(dir.MainFile(), "other-program.json");
    auto controller = StartController();
    // Creating a manager converts its section to a typed record, so the save has to serialize it
    // again. Foo gets no manager and therefore stays raw, which lets one document cover both ways
    // of saving.
    auto resources = controller->CreateProfileManager<ResourcesManager>();
    controller->CreateProfileManager<LevelsManager>();
    controller->CreateProfileManager<StatsManager>();
    controller->CreateProfileManager<PurchaseManager>();
    controller->CreateProfileManager<UpgradesManager>();
    auto stage = controller->CreateProfileManager<StageManager>();
    EXPECT_FALSE(log.HasErrors()) << log.All();
    EXPECT_EQ(stage->Profile()->StageProfile.WaveIndex, 2);
    EXPECT_EQ(stage->Profile()->LastBossResult, StageBossResult::OutOfTime);
    const auto& key = resources->Profile()->ResourceProfilesByType.at(Models::ResourceType::Key1);
    // The cast proves that the container restored the concrete class, and with it the TimeLeft
    // value.
    const auto* restorable = dynamic_cast<const ResourceRestorableProfile*>(key.Profile.get());
    ASSERT_NE(restorable, nullptr);
    EXPECT_EQ(restorable->TimeLeft, 12.5f);

    controller->Save();
    const Json original = Json::parse(ReadFixture("other-program.json"));
    const Json saved = Json::parse(ReadText(dir.MainFile()));
    // Typed sections are compared without regard to key order; the raw one by its text.
    EXPECT_EQ(nlohmann::json::parse(saved["Profile"].dump()), nlohmann::json::parse(original["Profile"].dump()));
    EXPECT_NE(ReadText(dir.MainFile())
                  .find(R"("Foo":{"z":1,"a":[true,null,{"deep":"välue","n":-0.125}],"m":2.50,)"
                        R"("big":9007199254740993,"e":1E5,"u":"\u00e9 \"x\""},"Levels")"),
              std::string::npos)
        << ReadText(dir.MainFile());
    // Foo must keep its place between Resources and Levels although no manager claimed it.
    std::vector<std::string> sectionOrder;
    for (const auto& [name, value] : saved["Profile"].items()) sectionOrder.push_back(name);
    EXPECT_EQ(sectionOrder,
              (std::vector<std::string>{"Resources", "Foo", "Levels", "Stats", "Purchase", "Upgrades", "Stage"}));
    // The save has raised the version and the start has raised the session number. No frame is
    // delivered in this test, so the game time is unchanged.
    EXPECT_EQ(saved["Version"], 42);
    EXPECT_EQ(saved["SessionNumber"], 10);
    EXPECT_EQ(saved["GameTime"], 3600.25);
}

TEST_F(ProfileFilesTest, ContentTransformIsAppliedBothWays) {
    // XOR with a constant is its own inverse, so one function serves for writing and reading. The
    // opening brace 0x7B becomes 0x21, an exclamation mark, and a second pass restores it.
    const auto flip = [](const std::string& text) {
        std::string out = text;
        for (char& c : out) c = static_cast<char>(c ^ 0x5A);
        return out;
    };
    {
        auto controller = std::make_unique<ProfileController>();
        // The function must be set before Init, because Init already reads the files through it.
        controller->EncryptOrDecryptFunction = flip;
        controller->Init();
        controller->Save();
        EXPECT_NE(ReadText(dir.MainFile()).front(), '{');
    }
    {
        auto controller = std::make_unique<ProfileController>();
        controller->EncryptOrDecryptFunction = flip;
        controller->Init();
        EXPECT_EQ(controller->ProfileData()->Version, 1);
    }
    log.Clear();
    // This controller has no transform, so both files look like garbage to it. It logs the errors
    // and starts again at version 0.
    auto plain = StartController();
    EXPECT_TRUE(log.Contains("Deserializing profile error: "));
    EXPECT_EQ(plain->ProfileData()->Version, 0);
}

TEST_F(ProfileFilesTest, SaveAsWritesOnlyTheGivenFile) {
    {
        // Init has not been called, so there is no document; SaveAs logs that and leaves the disk
        // alone.
        ProfileController controller;
        controller.SaveAs(dir.Path() + "/copy.json");
        EXPECT_TRUE(log.Contains("Profile data must be set first"));
        EXPECT_FALSE(std::filesystem::exists(dir.Path() + "/copy.json"));
    }
    auto controller = StartController();
    int events = 0;
    controller->ProfileSerializedEvent.Add([&events](const std::string&) { ++events; });
    // This transform would ruin any content it touched, so a copy that still parses proves that
    // SaveAs bypasses it.
    controller->EncryptOrDecryptFunction = [](const std::string&) { return std::string("garbage"); };
    controller->SaveAs(dir.Path() + "/copy.json");
    // The copy carries version 1, so SaveAs raises the version just as Save does.
    EXPECT_EQ(Json::parse(ReadText(dir.Path() + "/copy.json"))["Version"], 1);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.MainFile()));
}

}  // namespace
}  // namespace ProfileTests
