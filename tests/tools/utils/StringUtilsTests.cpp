/*
 * Runs Truncate over a table of limits below, at and above the text's length, and of zero and
 * negative ones, which give an empty string.
 */
#include "tools/utils/StringUtils.h"

#include <gtest/gtest.h>

namespace {

using Velto::Tools::StringUtils;

TEST(StringUtilsTest, Truncate) {
    struct Case {
        const char* value;
        int maxLength;
        const char* expected;
    };
    // The limit counts characters, not bytes: the last row keeps three bytes for a limit of 1.
    const Case cases[] = {
        {"abcdef", 3, "abc"},
        {"abcdef", 6, "abcdef"},
        {"abcdef", 10, "abcdef"},
        {"", 3, ""},
        {"abcdef", 0, ""},
        {"abcdef", -2, ""},
        {"h\xC3\xA9llo", 2, "h\xC3\xA9"},  // a two-byte character is kept whole
        {"\xE2\x82\xAC\xE2\x82\xAC", 1, "\xE2\x82\xAC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtils::Truncate(c.value, c.maxLength), c.expected) << c.value << " / " << c.maxLength;
    }
}

}  // namespace
