/*
 * Checks how JSON text turns into typed records and back, and which input is refused on the way. A
 * record names its fields in VisitFields, and the serializer uses that one list for reading and
 * writing. Most tests build their input with Json::parse, so the nesting and overflow limits of
 * JsonDocumentParser are exercised only by the last test. A value that does not convert surfaces
 * as JsonError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "profile/json/JsonDocumentParser.h"
#include "profile/json/JsonError.h"
#include "profile/json/JsonSerializer.h"
#include "TestRecords.h"
#include "support/CaseName.h"

namespace ProfileTests {
namespace {

using Velto::Profile::Json;
using Velto::Profile::JsonDocumentParser;
using Velto::Profile::JsonError;
using Velto::Profile::JsonSerializer;

// Holds one field for each kind of conversion under test: three integer widths, a float, an
// enumeration, and two members that may be null.
struct Widths {
    std::int32_t Int32 = 0;
    std::uint8_t UInt8 = 0;
    std::int64_t Int64 = 0;
    float Float = 0.0f;
    Models::StatType Stat = Models::StatType::Attack;
    std::optional<std::string> Note;
    std::shared_ptr<StageProfile> Stage;

    // Self is deduced, so one list can serve both a const record and a mutable one. The string
    // passed to visit is the JSON key, and the order of the calls is the order in which the keys
    // are written.
    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("Int32", self.Int32);
        visit("UInt8", self.UInt8);
        visit("Int64", self.Int64);
        visit("Float", self.Float);
        visit("Stat", self.Stat);
        visit("Note", self.Note);
        visit("Stage", self.Stage);
    }
};

struct ReadCase {
    const char* name;
    const char* json;
    bool accepted;
};
// GoogleTest finds this overload through argument-dependent lookup and prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class NumberRangeTest : public testing::TestWithParam<ReadCase> {};

// Out-of-range and wrongly typed values must fail; the JSON library's own
// conversions would wrap them silently.
TEST_P(NumberRangeTest, ValueIsAcceptedOnlyWhenItFits) {
    const ReadCase& c = GetParam();
    const JsonSerializer serializer;
    // A case names only the field it exercises; fields absent from the JSON do not make Populate
    // fail.
    Widths widths;
    const Json json = Json::parse(c.json);
    if (c.accepted) {
        EXPECT_NO_THROW(serializer.Populate(json, widths)) << c.json;
    } else {
        EXPECT_THROW(serializer.Populate(json, widths), JsonError) << c.json;
    }
}

INSTANTIATE_TEST_SUITE_P(FieldValues, NumberRangeTest,
                         testing::Values(ReadCase{"Int32Max", R"({"Int32": 2147483647})", true},
                                         ReadCase{"Int32Min", R"({"Int32": -2147483648})", true},
                                         ReadCase{"Int32AboveMax", R"({"Int32": 2147483648})", false},
                                         ReadCase{"Int32BelowMin", R"({"Int32": -2147483649})", false},
                                         ReadCase{"Int32FiveBillion", R"({"Int32": 5000000000})", false},
                                         ReadCase{"Int32WholeFloat", R"({"Int32": 3.0})", true},
                                         ReadCase{"Int32Fraction", R"({"Int32": 1.5})", false},
                                         ReadCase{"Int32Text", R"({"Int32": "12"})", false},
                                         ReadCase{"Int32Bool", R"({"Int32": true})", false},
                                         ReadCase{"Int32Null", R"({"Int32": null})", false},
                                         ReadCase{"UInt8Max", R"({"UInt8": 255})", true},
                                         ReadCase{"UInt8AboveMax", R"({"UInt8": 256})", false},
                                         ReadCase{"UInt8Negative", R"({"UInt8": -1})", false},
                                         ReadCase{"Int64Max", R"({"Int64": 9223372036854775807})", true},
                                         ReadCase{"Int64AboveMax", R"({"Int64": 9223372036854775808})", false},
                                         ReadCase{"Int64FloatAboveMax", R"({"Int64": 9.3e18})", false},
                                         ReadCase{"FloatNearMax", R"({"Float": 3.4e38})", true},
                                         ReadCase{"FloatAboveMax", R"({"Float": 3.5e38})", false},
                                         ReadCase{"FloatFromInteger", R"({"Float": 7})", true},
                                         ReadCase{"EnumByNumber", R"({"Stat": 4})", true},
                                         ReadCase{"EnumByName", R"({"Stat": "Health"})", true},
                                         ReadCase{"EnumUnknownName", R"({"Stat": "Mana"})", false},
                                         ReadCase{"EnumBeyond32Bits", R"({"Stat": 4294967296})", false},
                                         ReadCase{"NullsForOptionals", R"({"Note": null, "Stage": null})", true},
                                         ReadCase{"NumberForText", R"({"Note": 5})", false},
                                         ReadCase{"NestedFraction", R"({"Stage": {"WaveIndex": 2.5}})", false},
                                         ReadCase{"ArrayForRecord", R"([1, 2])", false}),
                         TestSupport::CaseName{});

TEST(JsonSerializerTest, ErrorNamesTheFieldPath) {
    const JsonSerializer serializer;
    StageSystemProfile stage;
    // The message itself is under test, so the exception is caught by hand. The path runs from the
    // outer field to the inner one, each name followed by a colon.
    try {
        serializer.Populate(Json::parse(R"({"StageProfile": {"WaveIndex": 5000000000}})"), stage);
        FAIL() << "expected a range error";
    } catch (const JsonError& error) {
        EXPECT_NE(std::string(error.what()).find("StageProfile: WaveIndex:"), std::string::npos) << error.what();
    }
}

TEST(JsonSerializerTest, WritesFieldsInDeclaredOrderWithNullsAndShortestFloats) {
    const JsonSerializer serializer;
    Widths widths;
    widths.Int32 = -7;
    // Widened to double, 0.1f would print as 0.10000000149011612; the expected 0.1 is the shortest
    // text that still reads back as the same float.
    widths.Float = 0.1f;
    widths.Stat = Models::StatType::Health;
    // An enumeration used as a value is written as its number, here 4 for Health, whereas one used
    // as a map key is written by name.
    EXPECT_EQ(serializer.Serialize(widths).dump(),
              R"({"Int32":-7,"UInt8":0,"Int64":0,"Float":0.1,"Stat":4,"Note":null,"Stage":null})");
}

TEST(JsonSerializerTest, NonFiniteFloatsAreNeverWritten) {
    const JsonSerializer serializer;
    // JSON has no literal for infinity or NaN, so the write must fail instead of producing a
    // document that cannot be read.
    for (const float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN()}) {
        Widths widths;
        widths.Float = value;
        EXPECT_THROW(serializer.Serialize(widths), JsonError) << value;
    }
}

TEST(JsonSerializerTest, EnumerationMapKeysAreNamesAndReadBackFromNamesOrNumbers) {
    const JsonSerializer serializer;
    // The value 42 has no declared name, so its key falls back to the digits. std::map sorts by
    // enumeration value, which fixes the order of the expected text.
    std::map<Models::ResourceType, int> amounts{{Models::ResourceType::Soft, 10},
                                                {Models::ResourceType::Experience, 3},
                                                {static_cast<Models::ResourceType>(42), 1}};
    EXPECT_EQ(serializer.Serialize(amounts).dump(), R"({"Soft":10,"Experience":3,"42":1})");

    // Reading takes both spellings of a key: a declared name such as Hard, or digits such as 7,
    // which stand for Key2.
    const auto read = serializer.Deserialize<std::map<Models::ResourceType, int>>(
        Json::parse(R"({"Hard": 2, "7": 4})"));
    EXPECT_EQ(read, (std::map<Models::ResourceType, int>{{Models::ResourceType::Hard, 2},
                                                          {Models::ResourceType::Key2, 4}}));
    using Amounts = std::map<Models::ResourceType, int>;
    // A key that is neither a declared name nor a number fails the whole read; the entry is not
    // skipped.
    EXPECT_THROW(serializer.Deserialize<Amounts>(Json::parse(R"({"Gold": 1})")), JsonError);
}

TEST(JsonSerializerTest, ListsAndMapsAreReplacedNotAppendedTo) {
    const JsonSerializer serializer;
    StatsProfile stats;
    stats.StatProfiles = {{Models::StatType::Speed, 1.0f}, {Models::StatType::Health, 2.0f}};
    // Two old entries meet one new one: appending would leave three and overwriting in place would
    // leave two, so a size of 1 proves replacement.
    serializer.Populate(Json::parse(R"({"StatProfiles": [{"StatValue": 9.5, "StatType": 5}]})"), stats);
    ASSERT_EQ(stats.StatProfiles.size(), 1u);
    EXPECT_EQ(stats.StatProfiles[0].StatType, Models::StatType::HealthRegen);
    EXPECT_EQ(stats.StatProfiles[0].StatValue, 9.5f);
}

TEST(JsonDocumentParserTest, RefusesDeepNestingAndOverflowingNumbers) {
    // Brackets alone make the depth easy to count: 64 open levels are the deepest accepted, and
    // the 65th is refused.
    const std::string atLimit = std::string(64, '[') + std::string(64, ']');
    EXPECT_NO_THROW(JsonDocumentParser::Parse(atLimit));
    const std::string tooDeep = std::string(65, '[') + std::string(65, ']');
    EXPECT_THROW(JsonDocumentParser::Parse(tooDeep), JsonError);
    // An overflowing number would otherwise become infinity, which can't be written back.
    EXPECT_THROW(JsonDocumentParser::Parse(R"({"a": [1e400]})"), std::exception);
    // The sign makes no difference to the overflow check. Only std::exception is asserted, so
    // these two lines do not pin the concrete type.
    EXPECT_THROW(JsonDocumentParser::Parse(R"({"a": -1e999})"), std::exception);
}

}  // namespace
}  // namespace ProfileTests
