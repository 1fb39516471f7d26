/*
 * Checks how rich text markup is stripped and split into styled runs, and how numbers are put into
 * label text. The RichText and FormatNumbers tests call static functions on tables of input and
 * expected output. The last step goes through a Label, where formatting comes first and the markup
 * is stripped only for the plain text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

namespace {

using Engine::Color;
using Engine::Label;
using Engine::RichText;

// Tag names match in either case and a value may be quoted. Unknown tags, loose brackets and a tag
// without its closing bracket stay as ordinary text.
TEST(RichText, StripsKnownTagsAndKeepsOtherAngleBrackets) {
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#FF0000>12</color> coins", "12 coins"},
        {"<b>Bold</b> and <i>it</i><size=120%>big</size>", "Bold and itbig"},
        {"<COLOR=\"#00FF00\">x</COLOR>", "x"},
        {"a < b > c", "a < b > c"},
        {"<unknown>tag</unknown>", "<unknown>tag</unknown>"},
        {"unclosed <b", "unclosed <b"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(RichText::Strip(text), plain) << text;
}

TEST(RichText, ParsesStyledRuns) {
    const auto runs = RichText::Parse("Hit <color=#FF000080><b>42</b></color>!");
    // Stops the test here on a wrong count, since the lines below index three runs. The nested
    // tags around 42 yield one run that carries both styles.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Hit ");
    EXPECT_FALSE(runs[0].color.has_value());
    EXPECT_EQ(runs[1].text, "42");
    EXPECT_TRUE(runs[1].bold);
    ASSERT_TRUE(runs[1].color.has_value());
    EXPECT_FLOAT_EQ(runs[1].color->r, 1.0f);
    // The last two hex digits are the alpha: 80 is 128, so about 0.502.
    EXPECT_NEAR(runs[1].color->a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(runs[2].text, "!");
    EXPECT_FALSE(runs[2].bold);
}

TEST(Label, FormatsNumbersIntoPlaceholders) {
    const struct {
        const char* format;
        std::vector<double> values;
        const char* expected;
    } cases[] = {
        {"{0}", {12.0}, "12"},
        {"{0}", {1.5}, "1.5"},
        {"{0}", {2.0 / 3.0}, "0.67"},
        {"{0:2}", {3.0}, "3.00"},
        {"{0:0}%", {99.6}, "100%"},
        {"{0} / {1}", {3, 10}, "3 / 10"},
        {"{{0}} {0}", {7}, "{0} 7"},
        {"{1} {x}", {1}, "{1} {x}"},
        {"-{0}", {-0.001}, "-0"},
    };
    // A row needs one or two values, because anything but exactly one reads the first two. A
    // placeholder without a value, such as {1} with one value, is left as written.
    for (const auto& c : cases) {
        const std::string text = c.values.size() == 1 ? Label::FormatNumbers(c.format, {c.values[0]})
                                                       : Label::FormatNumbers(c.format, {c.values[0], c.values[1]});
        EXPECT_EQ(text, c.expected) << c.format;
    }

    Label label;
    label.SetText("<color=#FF0000>{0}</color>", 250);
    EXPECT_EQ(label.Text(), "<color=#FF0000>250</color>");
    EXPECT_EQ(label.PlainText(), "250");
}

}  // namespace
