/*
 * Writes extreme numbers through one controller and reads them back through a second one. A number
 * that can be written but not read would show up as a logged error, a new document or a changed
 * value. The writer is destroyed and the log cleared before the reader starts, so later errors
 * belong to the reading side. A separate test pins the exact point where a float becomes too
 * large.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "profile/controller/ProfileController.h"
#include "profile/converters/JsonConverters.h"
#include "profile/json/JsonNumbers.h"
#include "profile/universal/UniversalProfileContainer.h"
#include "ProfileTestBed.h"
#include "ProfileTestSupport.h"
#include "TestRecords.h"
#include "support/CaseName.h"

// Every value the game can write passes its own read, at the limits of
// every numeric field.
namespace ProfileTests {
namespace {

using Velto::Profile::Json;
using Velto::Profile::JsonConverters;
using Velto::Profile::JsonNumbers;
using Velto::Profile::ProfileController;

// One row gives the same three values to all the fields it covers, matched by type.
struct Limits {
    const char* name;
    std::int32_t int32;
    std::int64_t int64;
    float real;
};

void PrintTo(const Limits& c, std::ostream* out) { *out << c.name; }

// TestWithParam already brings in testing::Test, so the test bed is the only other base needed.
class ProfileLimitsTest : public testing::TestWithParam<Limits>, protected ProfileTestBed {};

TEST_P(ProfileLimitsTest, WrittenValuesReadBack) {
    const Limits& c = GetParam();
    {
        ProfileController controller;
        controller.Init(JsonConverters::GetAllConverters());
        auto resources = controller.CreateProfileManager<ResourcesManager>();
        auto key = std::make_shared<ResourceRestorableProfile>();
        key->ResourceType = Models::ResourceType::Key1;
        key->ResourceAmount = c.int32;
        key->TimeLeft = c.real;
        resources->Profile()->ResourceProfilesByType[Models::ResourceType::Key1] = UniversalProfileContainer::Create(key);
        controller.CreateProfileManager<LevelsManager>()->Profile()->Level = c.int32;
        controller.CreateProfileManager<StatsManager>()->Profile()->StatProfiles = {{Models::StatType::Speed, c.real}};
        controller.CreateProfileManager<UpgradesManager>()->Profile()->UpgradeProfiles = {
            {Models::StatType::Health, c.real, c.int32, c.int32}};
        auto stage = controller.CreateProfileManager<StageManager>()->Profile();
        stage->StageIndex = stage->DefeatedGuestsCount = stage->StageProfile.WaveIndex = c.int32;
        // The save raises the version by one.
        controller.ProfileData()->Version = c.int64 == std::numeric_limits<std::int64_t>::max() ? c.int64 : c.int64 - 1;
        controller.ProfileData()->SessionNumber = c.int32;
        controller.ProfileData()->GameTime = c.real;
        controller.Save();
    }
    // A fatal assertion, because comparing what was read means nothing once writing has failed.
    ASSERT_FALSE(log.HasErrors()) << log.All();
    log.Clear();

    ProfileController reader;
    reader.Init(JsonConverters::GetAllConverters());
    EXPECT_FALSE(log.HasErrors()) << log.All();
    // A refused file would be replaced by a new document, so this check tells a real read from a
    // fresh start.
    EXPECT_FALSE(log.Contains("create a new one"));
    EXPECT_EQ(reader.ProfileData()->Version, c.int64);
    // Start-up adds one to the session number but stops at the maximum: -1 becomes 0, while
    // 2147483647 stays.
    const std::int32_t session = c.int32 == std::numeric_limits<std::int32_t>::max() ? c.int32 : c.int32 + 1;
    EXPECT_EQ(reader.SessionNumber(), session);
    // Exact equality is intended, since the written text must lead back to the very same float,
    // even for the smallest denormal.
    EXPECT_EQ(reader.GameTime(), c.real);
    const auto& key = reader.CreateProfileManager<ResourcesManager>()->Profile()->ResourceProfilesByType.at(
        Models::ResourceType::Key1);
    // A cast to a reference throws std::bad_cast on a wrong class, so a container restored as
    // another type fails the test here.
    const auto& restorable = dynamic_cast<const ResourceRestorableProfile&>(*key.Profile);
    EXPECT_EQ(restorable.ResourceAmount, c.int32);
    EXPECT_EQ(restorable.TimeLeft, c.real);
    EXPECT_EQ(reader.CreateProfileManager<LevelsManager>()->Profile()->Level, c.int32);
    // The at call throws when the list comes back empty, which makes a lost entry a failure and
    // not undefined behaviour.
    EXPECT_EQ(reader.CreateProfileManager<StatsManager>()->Profile()->StatProfiles.at(0).StatValue, c.real);
    const auto upgrade = reader.CreateProfileManager<UpgradesManager>()->Profile()->UpgradeProfiles.at(0);
    EXPECT_EQ(upgrade.UpgradeValue, c.real);
    EXPECT_EQ(upgrade.LevelValue, c.int32);
    EXPECT_EQ(upgrade.PriceValue, c.int32);
    const auto stage = reader.CreateProfileManager<StageManager>()->Profile();
    EXPECT_EQ(stage->StageIndex, c.int32);
    EXPECT_EQ(stage->StageProfile.WaveIndex, c.int32);
    EXPECT_FALSE(log.HasErrors()) << log.All();
}

// Lowest uses the 64-bit minimum plus one, because the test stores one less and would otherwise
// overflow. FLT_MIN is the smallest normal positive float, not the most negative one, hence
// -FLT_MAX in Lowest. 0.1f has no exact binary form and so tests the rounding of the written text.
INSTANTIATE_TEST_SUITE_P(
    Fields, ProfileLimitsTest,
    testing::Values(Limits{"Highest", std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int64_t>::max(),
                           FLT_MAX},
                    Limits{"Lowest", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int64_t>::min() + 1,
                           -FLT_MAX},
                    Limits{"Tiny", 0, 0, std::numeric_limits<float>::denorm_min()},
                    Limits{"SmallestNormal", -1, 1, -FLT_MIN},
                    Limits{"Fractions", 1, 2, 0.1f}),
    TestSupport::CaseName{});

TEST(JsonNumbersTest, FloatRangeIsCheckedAfterRounding) {
    // FLT_MAX is about 3.40282347e38, so this text lies slightly above it, yet it rounds to
    // FLT_MAX and is accepted.
    EXPECT_EQ(JsonNumbers::ReadFloat(Json::parse("3.4028235e+38")), FLT_MAX);
    // Rounding to infinity begins halfway to the next step, at about 3.40282357e38. This magnitude
    // is just below that point, and 3.4028236e38 in the next check is just above it.
    EXPECT_EQ(JsonNumbers::ReadFloat(Json::parse("-3.40282356e+38")), -FLT_MAX);
    EXPECT_THROW(JsonNumbers::ReadFloat(Json::parse("3.4028236e+38")), std::exception);
    EXPECT_THROW(JsonNumbers::ReadFloat(Json::parse("1e39")), std::exception);
    // Too small is not an error: 1e-50 lies far below the smallest denormal, about 1.4e-45, and
    // rounds to zero.
    EXPECT_EQ(JsonNumbers::ReadFloat(Json::parse("1e-50")), 0.0f);
}

}  // namespace
}  // namespace ProfileTests
