/*
 * Parses sprite atlases from JSON text and checks how they name their picture and what they
 * reject. Build hands the text to the atlas together with a fixed folder, against which the image
 * name is resolved. A rejected atlas comes back as null with a reason in the error string.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/assets/SpriteAtlas.h"

namespace {

using Engine::SpriteAtlas;

// Text that is not JSON at all makes parse throw, so the error string covers only well-formed JSON
// with unacceptable content.
std::unique_ptr<SpriteAtlas> Build(const std::string& text, std::string& error) {
    return SpriteAtlas::FromJson(nlohmann::json::parse(text), "Hud", error, "/content/assets/atlases");
}

TEST(SpriteAtlasImage, SpritesNameThePictureBesideTheAtlasAndKeepTheirBorder) {
    std::string error;
    const auto atlas = Build(R"({"image": "Hud.png", "sprites": {"Panel": {"rect": [0, 0, 64, 64], "border": 22}}})",
                             error);
    ASSERT_NE(atlas, nullptr) << error;
    EXPECT_EQ(atlas->ImageFile(), "/content/assets/atlases/Hud.png");
    const auto panel = atlas->GetSprite("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->image, "/content/assets/atlases/Hud.png");
    EXPECT_FLOAT_EQ(panel->border, 22.0f);
}

struct BadAtlas {
    const char* name;
    const char* text;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the bytes
// of the struct.
void PrintTo(const BadAtlas& c, std::ostream* os) { *os << c.name; }

class SpriteAtlasRejects : public ::testing::TestWithParam<BadAtlas> {};

TEST_P(SpriteAtlasRejects, SaysWhy) {
    std::string error;
    EXPECT_EQ(Build(GetParam().text, error), nullptr);
    EXPECT_FALSE(error.empty());
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    BadAtlases, SpriteAtlasRejects,
    ::testing::Values(BadAtlas{"ImageInAnotherFolder", R"({"image": "../secret.png", "sprites": {}})"},
                      BadAtlas{"ImageNotText", R"({"image": 5, "sprites": {}})"},
                      BadAtlas{"NegativeBorder", R"({"sprites": {"A": {"rect": [0, 0, 8, 8], "border": -1}}})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
