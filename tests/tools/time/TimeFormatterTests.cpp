/*
 * Compares three renderings of a duration with a table, then swaps the functions that supply unit
 * names. The long form shows the two largest units, or seconds alone below a minute. The short
 * form drops leading empty fields and the last form pads to three. Both clock forms leave days
 * out.
 */
#include "tools/time/TimeFormatter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Velto::Tools::Time::TimeFormatter;

double Seconds(int days, int hours, int minutes, double seconds) {
    // Seconds(1, 5, 7, 0) is ((24 + 5) * 60 + 7) * 60 = 104820. The 24.0 makes the whole sum a
    // double.
    return ((days * 24.0 + hours) * 60.0 + minutes) * 60.0 + seconds;
}

struct Case {
    double seconds;
    const char* longTime;
    const char* shortTime;
    const char* hhMmSs;
};

TEST(TimeFormatterTest, FormatsWithDefaultUnits) {
    TimeFormatter::RestoreDefaultUnits();
    // Fractions are cut, not rounded, so 59.9 reads as 59. Smaller units are dropped as well: 1 h
    // 5 s is "1h 0m" in the long form. Two full days leave zeros in the clock forms.
    const Case cases[] = {
        {Seconds(1, 5, 7, 0), "1d 5h", "5:07:00", "05:07:00"},
        {Seconds(0, 0, 3, 4), "3m 4s", "3:04", "00:03:04"},
        {Seconds(0, 0, 0, 42), "42s", "42", "00:00:42"},
        {Seconds(0, 1, 0, 0), "1h 0m", "1:00:00", "01:00:00"},
        {Seconds(0, 0, 0, 59), "59s", "59", "00:00:59"},
        {Seconds(0, 0, 0, 59.9), "59s", "59", "00:00:59"},
        {Seconds(0, 1, 0, 5), "1h 0m", "1:00:05", "01:00:05"},
        {Seconds(0, 1, 5, 9), "1h 5m", "1:05:09", "01:05:09"},
        {Seconds(0, 0, 5, 9), "5m 9s", "5:09", "00:05:09"},
        {Seconds(2, 0, 0, 0), "2d 0h", "0:00:00", "00:00:00"},
        {0.0, "0s", "0", "00:00:00"},
        {-90.0, "0s", "0", "00:00:00"},  // an overshot countdown reads as zero
    };
    for (const Case& c : cases) {
        const TimeFormatter::Duration d(c.seconds);
        EXPECT_EQ(TimeFormatter::FormatLongTime(d), c.longTime) << c.seconds;
        EXPECT_EQ(TimeFormatter::FormatShortTime(d), c.shortTime) << c.seconds;
        EXPECT_EQ(TimeFormatter::FormatHhMmSs(d), c.hhMmSs) << c.seconds;
    }
}

TEST(TimeFormatterTest, UsesTheReplacedUnitProviders) {
    // The leading space belongs to the unit text, since the formatter puts it straight after the
    // number.
    TimeFormatter::GetLocalizationForSeconds = [] { return std::string(" sec"); };
    TimeFormatter::GetLocalizationForMinutes = [] { return std::string(" min"); };
    TimeFormatter::GetLocalizationForHours = [] { return std::string(" hr"); };
    TimeFormatter::GetLocalizationForDays = [] { return std::string(" day"); };
    EXPECT_EQ(TimeFormatter::FormatLongTime(TimeFormatter::Duration(Seconds(0, 0, 3, 4))), "3 min 4 sec");
    EXPECT_EQ(TimeFormatter::FormatLongTime(TimeFormatter::Duration(Seconds(1, 5, 0, 0))), "1 day 5 hr");
    // The providers are static, so they are restored for later tests, and the check below confirms
    // it.
    TimeFormatter::RestoreDefaultUnits();
    EXPECT_EQ(TimeFormatter::FormatLongTime(TimeFormatter::Duration(Seconds(0, 0, 3, 4))), "3m 4s");
}

}  // namespace
