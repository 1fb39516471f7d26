/*
 * Checks that LocalDateTime reads ISO date text strictly, writes it in one normal form and takes
 * the machine's own offset for the current time.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "profile/controller/LocalDateTime.h"

namespace ProfileTests {
namespace {

using Velto::Profile::LocalDateTime;

struct DateCase {
    const char* text;
    const char* written;  // nullptr: refused
};

// Writing normalises: .5000000 becomes .5, nine fraction digits are cut to seven without rounding,
// Z becomes +00:00 and +0200 gains its colon. Text without an offset stays without one. Offsets
// reach 14 hours, so +15:00 is refused, as are 29 February 2023, hour 24, an empty fraction and
// trailing text.
TEST(LocalDateTimeTest, ParsesAndWritesIsoText) {
    for (const DateCase& c : {
             DateCase{"2024-05-01T13:45:12.1234567+02:00", "2024-05-01T13:45:12.1234567+02:00"},
             DateCase{"2024-05-01T13:45:12.5000000-05:30", "2024-05-01T13:45:12.5-05:30"},
             DateCase{"2024-02-29T00:00:00Z", "2024-02-29T00:00:00+00:00"},
             DateCase{"2024-05-01T13:45:12.123456789+0200", "2024-05-01T13:45:12.1234567+02:00"},
             DateCase{"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
             DateCase{"9999-12-31T23:59:59.9999999+14:00", "9999-12-31T23:59:59.9999999+14:00"},
             DateCase{"2023-02-29T00:00:00Z", nullptr},
             DateCase{"2024-13-01T00:00:00Z", nullptr},
             DateCase{"2024-05-01T24:00:00Z", nullptr},
             DateCase{"2024-05-01T13:45:12.+02:00", nullptr},
             DateCase{"2024-05-01T13:45:12+15:00", nullptr},
             DateCase{"2024-05-01 13:45:12", nullptr},
             DateCase{"2024-05-01T13:45:12Zjunk", nullptr},
             DateCase{"abc", nullptr},
         }) {
        LocalDateTime value;
        const bool parsed = LocalDateTime::TryParse(c.text, value);
        EXPECT_EQ(parsed, c.written != nullptr) << c.text;
        if (parsed && c.written != nullptr) {
            EXPECT_EQ(value.ToIsoString(), c.written) << c.text;
        }
    }
}

TEST(LocalDateTimeTest, NowCarriesTheLocalOffset) {
    const LocalDateTime now = LocalDateTime::Now();
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    localtime_r(&seconds, &local);
    ASSERT_TRUE(now.OffsetMinutes().has_value());
    // tm_gmtoff counts seconds east of UTC, so 7200 becomes 120 minutes.
    EXPECT_EQ(*now.OffsetMinutes(), local.tm_gmtoff / 60);
    EXPECT_EQ(now.ToIsoString().substr(0, 4), std::to_string(local.tm_year + 1900));
    LocalDateTime reread;
    ASSERT_TRUE(LocalDateTime::TryParse(now.ToIsoString(), reread));
    // Equality requires that Now holds no finer precision than the written text keeps.
    EXPECT_EQ(reread, now);
}

}  // namespace
}  // namespace ProfileTests
