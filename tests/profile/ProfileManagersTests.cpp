/*
 * Follows profile managers and their sections from creation to saving. A section is read as raw
 * JSON and becomes a typed record when a manager for that name is created; a section that no
 * manager claims stays raw and is saved as it was read. Managers may be created before or after
 * the document is set and before or after the start, and the controller catches up on whatever
 * they missed. Play time depends on the engine clock and the AppEventsObserver singleton, which
 * the helpers near the end drive frame by frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/time/Time.h"
#include "profile/controller/ProfileController.h"
#include "profile/controller/ProfileUtils.h"
#include "support/CaseName.h"
#include "tools/events/AppEventsObserver.h"
#include "ProfileTestBed.h"
#include "ProfileTestSupport.h"
#include "TestRecords.h"

namespace ProfileTests {
namespace {

using Velto::Profile::Json;
using Velto::Profile::ProfileController;
using Velto::Profile::ProfileData;
using Velto::Profile::ProfileSection;
using Velto::Profile::ProfileUtils;
using Velto::Tools::Events::AppEventsObserver;

// Renames an old key before the section is converted.
class MigratingLevelsManager : public CountingManager<LevelsSystemProfile> {
public:
    // The argument is the name of the section to claim, so this class reads the same Levels
    // section as LevelsManager.
    MigratingLevelsManager() : CountingManager("Levels") {}

protected:
    void OnPrepareProfile(Json& jObject) override { ProfileUtils::RenameField(jObject, "Lvl", "Level"); }
};

class ProfileManagersTest : public testing::Test, protected ProfileTestBed {
protected:
    // A controller whose document holds the given raw sections.
    std::unique_ptr<ProfileController> WithSections(const std::string& sections) {
        // The sections text is spliced in as it is and must be a complete JSON object. The
        // document has only Profile and Version, so start-up must also cope with the other keys
        // being absent.
        WriteText(dir.MainFile(), R"({"Profile":)" + sections + R"(,"Version":2})");
        return StartController();
    }
};

TEST_F(ProfileManagersTest, ConstructionOutsideTheControllerIsProhibited) {
    try {
        // Only CreateProfileManager hands out the permit that the constructor asks for, so a
        // direct construction throws.
        LevelsManager manager;
        FAIL() << "constructed";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "Creating an instance of LevelsManager is prohibited. Use "
                     "ProfileController.CreateProfileManager() instead.");
    }
    ProfileController controller;
    controller.CreateProfileManager<LevelsManager>();
    try {
        // This call obtains a permit and then fails on the duplicate. The check at the end shows
        // that no permit is left over for a later direct construction.
        controller.CreateProfileManager<LevelsManager>();
        FAIL() << "registered twice";
    } catch (const std::invalid_argument& error) {
        // Managers are registered under their class name, not under the name of their section.
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: LevelsManager");
    }
    // The permit is spent even when the registration failed.
    EXPECT_THROW(LevelsManager(), std::logic_error);
}

TEST_F(ProfileManagersTest, ManagersGetTheirSectionAndStartInEveryOrderOfCreation) {
    auto controller = WithSections(R"({"Levels":{"Level":4},"Stage":{"StageIndex":3}})");
    auto before = controller->CreateProfileManager<LevelsManager>();
    EXPECT_EQ(before->Profile()->Level, 4);
    EXPECT_EQ(before->StartCount, 0);

    controller->StartProfileManagers();
    EXPECT_EQ(before->StartCount, 1);
    // This manager has missed the general start, so creation itself must hand it the section and
    // start it once.
    auto after = controller->CreateProfileManager<StageManager>();
    EXPECT_EQ(after->Profile()->StageIndex, 3);
    EXPECT_EQ(after->StartCount, 1);

    controller->ResetProfileManagers();
    EXPECT_EQ(before->ResetCount, 1);
    EXPECT_EQ(after->ResetCount, 1);
    auto late = controller->CreateProfileManager<StatsManager>();
    // The reset has put the controller back into the state before the start, so a manager created
    // now is not started.
    EXPECT_EQ(late->StartCount, 0);

    // A new document is handed to every manager again, in creation order.
    controller->SetProfileData(std::make_shared<ProfileData>());
    // The first hand-over came with creation and the second with the new document. Level is back
    // at its default 1, not the 4 of the old document.
    EXPECT_EQ(before->ProfileSetCount, 2);
    EXPECT_EQ(before->Profile()->Level, 1);
    std::vector<std::string> order;
    // The new document had no sections, so they were added as each manager received its default,
    // which gives creation order.
    for (const auto& [name, section] : controller->ProfileData()->Profile) order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"Levels", "Stage", "Stats"}));
}

TEST_F(ProfileManagersTest, StartWithoutDocumentIsRefused) {
    ProfileController controller;
    auto manager = controller.CreateProfileManager<LevelsManager>();
    // Without a document the start is logged and dropped, not thrown, and no manager is started.
    controller.StartProfileManagers();
    EXPECT_TRUE(log.Contains("[ProfileController] Profile data must be set"));
    EXPECT_EQ(manager->StartCount, 0);
    EXPECT_EQ(manager->Profile(), nullptr);
}

// The levels member is the raw JSON text of the section, so it can also hold something that is not
// an object.
struct BadSectionCase {
    const char* name;
    const char* levels;
};
void PrintTo(const BadSectionCase& c, std::ostream* os) { *os << c.name; }

class BadSectionTest : public ProfileManagersTest, public testing::WithParamInterface<BadSectionCase> {};

// Only the broken section (whatever is wrong with it, the converting error
// says) falls back to its default; its neighbours survive.
TEST_P(BadSectionTest, OnlyThatSectionGetsItsDefault) {
    const BadSectionCase& c = GetParam();
    auto controller = WithSections(std::string(R"({"Levels":)") + c.levels + R"(,"Stage":{"StageIndex":3}})");
    auto levels = controller->CreateProfileManager<LevelsManager>();
    auto stage = controller->CreateProfileManager<StageManager>();
    // The default level is 1 and not 0, so a section that was merely zeroed would fail here.
    EXPECT_EQ(levels->Profile()->Level, 1);
    EXPECT_EQ(stage->Profile()->StageIndex, 3);
    EXPECT_TRUE(log.Contains("[ProfileUtils] Converting object to profile LevelsSystemProfile error: ")) << log.All();
    controller->Save();
    const Json saved = Json::parse(ReadText(dir.MainFile()));
    // The save replaces the broken text with the default. Stage was given only its StageIndex, but
    // as a typed record it is written with all of its fields.
    EXPECT_EQ(saved["Profile"].dump(), R"({"Levels":{"Level":1},"Stage":{"StageIndex":3,"DefeatedGuestsCount":0,)"
                                       R"("StageProfile":{"WaveIndex":0},"LastBossResult":0}})");
}

INSTANTIATE_TEST_SUITE_P(BadSections, BadSectionTest,
                         testing::Values(BadSectionCase{"TextForInteger", R"({"Level":"abc"})"},
                                         BadSectionCase{"Beyond32Bits", R"({"Level":5000000000})"},
                                         BadSectionCase{"BelowInt32", R"({"Level":-2147483649})"},
                                         BadSectionCase{"Fraction", R"({"Level":1.5})"},
                                         BadSectionCase{"NullForInteger", R"({"Level":null})"},
                                         BadSectionCase{"NotAnObject", R"([4])"},
                                         BadSectionCase{"Number", "4"}),
                         TestSupport::CaseName{});

// Byte for byte, number spellings and escapes included; only white space between tokens goes.
TEST_F(ProfileManagersTest, UnclaimedSectionIsWrittenBackUnchanged) {
    const std::string foo = "{\"z\": 1,\n \"a\": {\"y\": [1.50, \"x y\", null, 1E2, -0.0], \"b\": false},"
                            " \"s\": \"\\u0041 \\\"q\\\"\", \"n\": -5e-1}";
    const std::string compact = R"({"z":1,"a":{"y":[1.50,"x y",null,1E2,-0.0],"b":false},"s":"\u0041 \"q\"","n":-5e-1})";
    auto controller = WithSections(R"({"Levels":{"Level":2},"Foo":)" + foo + "}");
    controller->CreateProfileManager<LevelsManager>();
    controller->Save();
    const std::string saved = ReadText(dir.MainFile());
    // Searching the saved text catches changed spellings, such as 1.50 turning into 1.5, that a
    // comparison of parsed values could miss.
    EXPECT_NE(saved.find(R"({"Profile":{"Levels":{"Level":2},"Foo":)" + compact + "},"), std::string::npos) << saved;
    EXPECT_EQ(Json::parse(saved)["Profile"]["Foo"], Json::parse(foo));
}

TEST_F(ProfileManagersTest, PrepareProfileMigratesFieldsBeforeConversion) {
    auto controller = WithSections(R"({"Levels":{"Lvl":6}})");
    auto levels = controller->CreateProfileManager<MigratingLevelsManager>();
    // The default would be 1, so 6 shows that the value under the old key reached the record.
    EXPECT_EQ(levels->Profile()->Level, 6);
    EXPECT_TRUE(log.Contains("[ProfileUtils] Field renamed from Lvl to Level"));
}

TEST_F(ProfileManagersTest, RecordOfAnotherClassIsRejected) {
    ProfileController controller;
    auto data = std::make_shared<ProfileData>();
    // This section holds a finished record of the wrong class, so there is no JSON to convert and
    // the manager has to check the type itself.
    data->Profile["Levels"] = ProfileSection(std::make_shared<StatsProfile>(), nullptr);
    controller.SetProfileData(data);
    // Creation still succeeds: the mismatch is logged, the profile stays null and the manager is
    // not told of a profile.
    auto levels = controller.CreateProfileManager<LevelsManager>();
    EXPECT_TRUE(log.Contains("[LevelsManager] The profile but must be LevelsSystemProfile but got StatsProfile"))
        << log.All();
    EXPECT_EQ(levels->Profile(), nullptr);
    EXPECT_EQ(levels->ProfileSetCount, 0);
}

TEST_F(ProfileManagersTest, ProfileUtilsReportMissingSections) {
    ProfileData data;
    data.Profile["Levels"] = ProfileSection(Json::parse(R"({"Level":8})"));
    data.Profile["Stage"] = ProfileSection(Json::parse(R"({"StageIndex":1})"));

    const auto levels = ProfileUtils::GetOrCreateProfile<LevelsSystemProfile>(data, "Levels");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->Level, 8);
    // The lookup returns a converted record but leaves the section in data as raw JSON.
    EXPECT_TRUE(data.Profile["Levels"].IsRaw());
    // Despite its name, the function creates nothing for a missing section: it logs the name and
    // returns null.
    EXPECT_EQ(ProfileUtils::GetOrCreateProfile<LevelsSystemProfile>(data, "Nope"), nullptr);
    EXPECT_TRUE(log.Contains("[ProfileUtils] Profile data does not contain profile Nope"));
    EXPECT_FALSE(ProfileUtils::IsProfileExist(data, "Nope"));

    // Stage already exists, so the rename overwrites it: its StageIndex is lost and the content of
    // Levels takes its place.
    ProfileUtils::RenameProfile(data, "Levels", "Stage");
    EXPECT_FALSE(ProfileUtils::IsProfileExist(data, "Levels"));
    EXPECT_EQ(data.Profile["Stage"].Raw().dump(), R"({"Level":8})");
    // The source is gone by now, so this only logs. The check for an empty document further down
    // shows that no Other section was made.
    ProfileUtils::RenameProfile(data, "Levels", "Other");
    EXPECT_TRUE(log.Contains("[ProfileUtils] Rename error. No profile with name Levels"));
    ProfileUtils::RemoveProfile(data, "Stage");
    EXPECT_TRUE(data.Profile.empty());
    ProfileUtils::RemoveProfile(data, "Stage");
    EXPECT_TRUE(log.Contains("[ProfileUtils] Remove error. No profile with name Stage"));
}

// Step the engine clock and let the observer deliver one frame.
void Frame(float seconds) {
    // The clock must move before the event is raised, so that handlers see the length of this
    // frame. Real time advances by the same amount to keep both in step.
    Engine::Time::BeginFrame(seconds, Engine::Time::RealtimeSinceStartup() + seconds);
    AppEventsObserver::Instance().UpdateEvent.Invoke();
}

void Pause(bool paused) { AppEventsObserver::Instance().ApplicationPauseEvent.Invoke(paused); }

TEST_F(ProfileManagersTest, PlayTimeCountsUnpausedFramesButNotTheOneAfterAResume) {
    ProfileController controller;
    controller.Init();
    Frame(0.5f);  // the frame that made the document current
    EXPECT_EQ(controller.GameTime(), 0.0f);
    Frame(0.5f);
    EXPECT_EQ(controller.GameTime(), 0.5f);
    Pause(true);
    Frame(2.0f);
    EXPECT_EQ(controller.GameTime(), 0.5f);
    Pause(false);
    Pause(false);  // a second resume must not count frames twice
    // The first frame after a resume includes the time spent paused, so its 30 seconds are dropped
    // and counting goes on with the next frame. Of 33.25 seconds delivered in all, only 0.5 and
    // 0.25 count. These lengths are exact in binary, which is why the totals can be compared for
    // equality.
    Frame(30.0f);  // spans the pause
    EXPECT_EQ(controller.GameTime(), 0.5f);
    Frame(0.25f);
    EXPECT_EQ(controller.GameTime(), 0.75f);
    // Whole seconds are cut off, not rounded: 0.75 gives 0.
    EXPECT_EQ(controller.GameTimeInSeconds(), 0);
    // The engine clock is shared by the whole process, so it is reset for the tests that follow.
    Engine::Time::Reset();
}

}  // namespace
}  // namespace ProfileTests
