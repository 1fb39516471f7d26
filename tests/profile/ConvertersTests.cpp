/*
 * Pins down the JSON forms that the profile converters write and accept for colours and vectors.
 * Each conversion test runs values through a serializer carrying the full converter list, so it
 * also covers picking the converter by type. The two kinds treat bad input differently: an
 * unreadable colour turns into white, while a malformed vector throws JsonError.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "profile/converters/ColorConverter.h"
#include "profile/converters/JsonConverters.h"
#include "profile/converters/Vector2Converter.h"
#include "profile/converters/Vector3Converter.h"
#include "profile/json/JsonError.h"
#include "profile/json/JsonSerializer.h"

namespace ProfileTests {
namespace {

using Engine::Color;
using Velto::Profile::Json;
using Velto::Profile::JsonConverters;
using Velto::Profile::JsonError;
using Velto::Profile::JsonSerializer;
using Velto::Profile::JsonSerializerSettings;

JsonSerializer ProfileSerializer() { return JsonSerializer(JsonSerializerSettings{JsonConverters::GetAllConverters()}); }

struct ColorWriteCase {
    Color color;
    const char* text;
};

TEST(ColorConverterTest, WritesEightUppercaseHexDigits) {
    const JsonSerializer serializer = ProfileSerializer();
    // Channels are clamped to 0..1, scaled by 255 and rounded: 0.5 gives 127.5 and so 80, 0.25
    // gives 63.75 and so 40, and 0.0039 gives 0.99 and so 01, where truncation would give 00. The
    // out-of-range 2 and -1 become FF and 00.
    for (const ColorWriteCase& c : {ColorWriteCase{{1, 0, 0, 1}, "FF0000FF"}, ColorWriteCase{{0, 0, 0, 0}, "00000000"},
                                    ColorWriteCase{{0.5f, 0.25f, 1, 1}, "8040FFFF"},
                                    ColorWriteCase{{2, -1, 0.0039f, 1}, "FF0001FF"}}) {
        EXPECT_EQ(serializer.Serialize(c.color), Json(c.text)) << c.text;
    }
    // NaN has no place in the range to clamp to, so writing it is an error.
    EXPECT_THROW(serializer.Serialize(Color(std::nanf(""), 0, 0, 1)), JsonError);
}

struct ColorReadCase {
    Json json;
    Color color;
};

TEST(ColorConverterTest, ReadsHtmlColoursAndWhiteForAnythingElse) {
    const JsonSerializer serializer = ProfileSerializer();
    const Color white = Color::White();
    // Six digits imply full alpha, and eight carry alpha last. Three or four digits are each
    // doubled, so "f0a" reads as FF 00 AA and the final 8 of "0F08" as 88, which is 136. A leading
    // '#', five digits, a colour name or a value that isn't a string gives white without throwing.
    for (const ColorReadCase& c : {ColorReadCase{"00FF00", {0, 1, 0, 1}}, ColorReadCase{"FF000080", {1, 0, 0, 128 / 255.0f}},
                                   ColorReadCase{"f0a", {1, 0, 170 / 255.0f, 1}},
                                   ColorReadCase{"0F08", {0, 1, 0, 136 / 255.0f}}, ColorReadCase{"zz", white},
                                   ColorReadCase{"", white}, ColorReadCase{"#00FF00", white},
                                   ColorReadCase{"00FF0", white}, ColorReadCase{"red", white},
                                   ColorReadCase{Json(12), white}, ColorReadCase{Json(nullptr), white}}) {
        EXPECT_EQ(serializer.Deserialize<Color>(c.json), c.color) << c.json.dump();
    }
}

TEST(VectorConvertersTest, WriteNamedComponentsAndReadPositionally) {
    const JsonSerializer serializer = ProfileSerializer();
    // 0.1f must come out as 0.1; widened plainly to double it would print as 0.10000000149011612.
    EXPECT_EQ(serializer.Serialize(Engine::Vector3(1.5f, -2, 0.1f)).dump(), R"({"x":1.5,"y":-2.0,"z":0.1})");
    EXPECT_EQ(serializer.Serialize(Engine::Vector2(3, 4)).dump(), R"({"x":3.0,"y":4.0})");
    // Names are ignored and surplus members are dropped.
    EXPECT_EQ(serializer.Deserialize<Engine::Vector3>(Json::parse(R"({"a": 1, "b": 2, "c": 3, "d": 4})")),
              Engine::Vector3(1, 2, 3));
    // The first member becomes x even when it is called "y", so this relies on Json keeping
    // document order.
    EXPECT_EQ(serializer.Deserialize<Engine::Vector2>(Json::parse(R"({"y": 5, "x": 6})")), Engine::Vector2(5, 6));
    // Too few members, or a number written as a string, is an error and isn't filled in or
    // converted.
    EXPECT_THROW(serializer.Deserialize<Engine::Vector3>(Json::parse(R"({"x": 1, "y": 2})")), JsonError);
    EXPECT_THROW(serializer.Deserialize<Engine::Vector2>(Json::parse(R"({"x": "1", "y": 2})")), JsonError);
}

TEST(JsonConvertersTest, ListHoldsTheThreeConvertersInOrder) {
    const auto converters = JsonConverters::GetAllConverters();
    ASSERT_EQ(converters.size(), 3u);
    EXPECT_TRUE(converters[0]->CanConvert(typeid(Engine::Vector3)));
    EXPECT_TRUE(converters[1]->CanConvert(typeid(Engine::Vector2)));
    EXPECT_TRUE(converters[2]->CanConvert(typeid(Engine::Color)));
    // Each call builds new converter objects, so callers don't share instances.
    EXPECT_NE(JsonConverters::GetAllConverters()[0], converters[0]);
}

}  // namespace
}  // namespace ProfileTests
