/*
 * Checks the parsing of hex colour text against a table of accepted and rejected forms. A rejected
 * text yields an empty optional, not a fallback colour.
 */
#include "engine/math/Color.h"

#include <optional>

#include <gtest/gtest.h>

namespace {

using Engine::Color;

TEST(ColorTest, FromHexReadsShortLongAndAlphaFormsAndRejectsTheRest) {
    // A short digit is worth its value over 15, so 8 gives 8/15, the same as 88 in the long form.
    // The long pair 80 gives 128/255. Without an alpha pair, alpha is 1.
    const struct {
        const char* text;
        std::optional<Color> expected;
    } cases[] = {
        {"#FFF", Color(1, 1, 1, 1)},
        {"#f80", Color(1, 8.0f / 15.0f, 0, 1)},
        {"#FF8000", Color(1, 128.0f / 255.0f, 0, 1)},
        {"#00000080", Color(0, 0, 0, 128.0f / 255.0f)},
        {"FF8000", std::nullopt},
        {"#", std::nullopt},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"#FF80001", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<Color> parsed = Color::FromHex(c.text);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value());
        // Both sides are empty here, and reading a channel through an empty optional would be
        // undefined.
        if (!parsed) continue;
        EXPECT_FLOAT_EQ(parsed->r, c.expected->r);
        EXPECT_FLOAT_EQ(parsed->g, c.expected->g);
        EXPECT_FLOAT_EQ(parsed->b, c.expected->b);
        EXPECT_FLOAT_EQ(parsed->a, c.expected->a);
    }
}

}  // namespace
