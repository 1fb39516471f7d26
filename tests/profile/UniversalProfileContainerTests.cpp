/*
 * Checks that a container holding a class name and a profile survives a trip through JSON. The
 * fixture registers classes in a static map, and reading looks up the stored name there to decide
 * which class to create. The parameterised cases give names that cannot be resolved and expect a
 * log message and a null Profile instead of an exception.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "profile/json/JsonSerializer.h"
#include "profile/universal/UniversalProfileContainer.h"
#include "ProfileTestSupport.h"
#include "TestRecords.h"
#include "support/CaseName.h"

namespace ProfileTests {
namespace {

using Velto::Profile::Json;
using Velto::Profile::JsonSerializer;

// The pure virtual Restore means no object of this class can be created, although its name can be
// registered. The NotCreatable case relies on that: the lookup succeeds and the creation fails.
struct AbstractProfile : IProfile {
    virtual void Restore() = 0;
    template <class Self, class Visitor>
    static void VisitFields(Self&, Visitor&) {}
};

class UniversalProfileContainerTest : public testing::Test {
protected:
    void SetUp() override {
        // The map is static and outlives a single test, so it is emptied first. That leaves just
        // the three classes below, and a name such as GoldProfile is certain to be unknown.
        UniversalProfileContainer::TypesByNameMap.clear();
        UniversalProfileContainer::AddType<ResourceProfile>();
        UniversalProfileContainer::AddType<ResourceRestorableProfile>();
        UniversalProfileContainer::AddType<AbstractProfile>();
    }

    LogCapture log;
    JsonSerializer serializer;
};

TEST_F(UniversalProfileContainerTest, RoundTripKeepsTheClassAndItsFields) {
    auto key = std::make_shared<ResourceRestorableProfile>();
    key->ResourceType = Models::ResourceType::Key2;
    key->ResourceAmount = 3;
    key->TimeLeft = 42.5f;
    const Json json = serializer.Serialize(UniversalProfileContainer::Create(key));
    // Comparing the whole text also fixes the property order and the enum's form as a number, here
    // 7 for Key2. The value 42.5 has an exact binary form, so converting the float adds no stray
    // digits.
    EXPECT_EQ(json.dump(),
              R"({"TypeName":"ResourceRestorableProfile","Profile":{"ResourceType":7,"ResourceAmount":3,"TimeLeft":42.5}})");

    const auto read = serializer.Deserialize<UniversalProfileContainer>(json);
    EXPECT_EQ(read.TypeName, "ResourceRestorableProfile");
    const auto* restored = dynamic_cast<const ResourceRestorableProfile*>(read.Profile.get());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->ResourceType, Models::ResourceType::Key2);
    EXPECT_EQ(restored->ResourceAmount, 3);
    EXPECT_EQ(restored->TimeLeft, 42.5f);
}

TEST_F(UniversalProfileContainerTest, ReadingIsPositional) {
    // Neither "kind" nor "data" is a container property name, so this passes only if the first
    // value is taken as the class name and the second as the record. Inside the record names still
    // count: ResourceAmount comes second in VisitFields, yet receives the 9 although it is the
    // only property given.
    const auto read = serializer.Deserialize<UniversalProfileContainer>(
        Json::parse(R"({"kind": "ResourceProfile", "data": {"ResourceAmount": 9}})"));
    const auto* restored = dynamic_cast<const ResourceProfile*>(read.Profile.get());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->ResourceAmount, 9);
}

struct UnresolvedCase {
    const char* name;
    // Raw JSON text, pasted unquoted into the section as the value of "Hard".
    const char* container;
    const char* expectedLog;
};
// GoogleTest finds this by argument lookup and prints the case name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const UnresolvedCase& c, std::ostream* os) { *os << c.name; }

class UnresolvedContainerTest : public UniversalProfileContainerTest,
                                public testing::WithParamInterface<UnresolvedCase> {};

// The container reads as empty, and the rest of the enclosing section still loads.
TEST_P(UnresolvedContainerTest, YieldsAnEmptyContainerAndTheSectionStillReads) {
    const UnresolvedCase& c = GetParam();
    // The bad container stands before the good one on purpose: if reading stopped at it or lost
    // its place inside it, Soft would not arrive with its amount of 5.
    const Json section = Json::parse(std::string(R"({"ResourceProfilesByType": {"Hard": )") + c.container +
                                     R"(, "Soft": {"TypeName": "ResourceProfile", "Profile": {"ResourceAmount": 5}}}})");
    ResourcesProfile resources;
    ASSERT_NO_THROW(serializer.Populate(section, resources));
    EXPECT_TRUE(log.Contains(std::string("[UniversalProfileJsonConverter] ") + c.expectedLog)) << log.All();
    // The at call throws for a missing key, so this also requires that the Hard entry is kept with
    // a null Profile rather than left out of the map.
    const auto& hard = resources.ResourceProfilesByType.at(Models::ResourceType::Hard);
    EXPECT_EQ(hard.Profile, nullptr);
    const auto* soft = dynamic_cast<const ResourceProfile*>(
        resources.ResourceProfilesByType.at(Models::ResourceType::Soft).Profile.get());
    ASSERT_NE(soft, nullptr);
    EXPECT_EQ(soft->ResourceAmount, 5);
}

// The Unregistered case carries a nested array, a nested object and an extra property, so the
// reader has to get past content for which it has no class.
INSTANTIATE_TEST_SUITE_P(
    UnresolvedContainers, UnresolvedContainerTest,
    testing::Values(
        UnresolvedCase{"EmptyName", R"({"TypeName": "", "Profile": {"ResourceAmount": 1}})",
                       "TypeName is null or empty"},
        UnresolvedCase{"NullName", R"({"TypeName": null, "Profile": {"ResourceAmount": 1}})",
                       "TypeName is null or empty"},
        UnresolvedCase{"NoProperties", R"({})", "TypeName is null or empty"},
        UnresolvedCase{"Unregistered", R"({"TypeName": "GoldProfile", "Profile": {"x": [1, {"y": 2}]}, "z": 3})",
                       R"(No type "GoldProfile" in "TypesByNameMap")"},
        UnresolvedCase{"NotCreatable", R"({"TypeName": "AbstractProfile", "Profile": {}})",
                       R"(Cannot create object with type "AbstractProfile")"}),
    TestSupport::CaseName{});

}  // namespace
}  // namespace ProfileTests
