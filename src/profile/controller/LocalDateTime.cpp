/*
 * Converts between the profile's ISO date text and a count of 100 ns ticks on the wall clock.
 * TryParse walks the text once with a Cursor, lets ParseFraction and ParseOffset take the optional
 * tail, and builds the ticks through DaysSinceYearOne, as Now does from the system clock.
 * ToIsoString reverses the arithmetic. The offset is carried beside the ticks and is not added to
 * them, so one instant seen in two zones gives different ticks.
 */
#include "profile/controller/LocalDateTime.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace Velto::Profile {
namespace {

constexpr std::int64_t TicksPerDay = 86'400 * LocalDateTime::TicksPerSecond;
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t DaysToUnixEpoch = 719'162;

// Callers pass an existing date, as a bad one is not reported here. 0001-01-01 gives 0 and
// 1970-01-02 gives 719163.
std::int64_t DaysSinceYearOne(int year, unsigned month, unsigned day) {
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    return std::chrono::sys_days{date}.time_since_epoch().count() + DaysToUnixEpoch;
}

// Reads the text from left to right. A failed Digits stays at the position it reached, so callers
// give up instead of trying another form.
class Cursor {
public:
    explicit Cursor(std::string_view text) : _text(text) {}

    bool Digits(int count, int& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            if (_at >= _text.size() || _text[_at] < '0' || _text[_at] > '9') return false;
            value = value * 10 + (_text[_at++] - '0');
        }
        return true;
    }
    bool Char(char c) {
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        return false;
    }
    bool AtDigit() const { return _at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9'; }
    bool AtEnd() const { return _at == _text.size(); }

private:
    std::string_view _text;
    std::size_t _at = 0;
};

// A missing fraction is valid and gives 0, but a '.' with no digit after it is refused.
bool ParseFraction(Cursor& cursor, std::int64_t& ticks) {
    ticks = 0;
    if (!cursor.Char('.')) return true;
    int digits = 0;
    std::int64_t scale = LocalDateTime::TicksPerSecond;
    while (cursor.AtDigit()) {
        int digit = 0;
        cursor.Digits(1, digit);
        if (++digits > 9) return false;
        // The scale reaches 1 at the seventh digit and 0 after it, so an eighth and ninth digit
        // add nothing; a tenth is refused above. ".25" gives 2 * 1000000 + 5 * 100000 = 2500000
        // ticks.
        scale /= 10;
        ticks += digit * scale;
    }
    return digits > 0;
}

// No suffix leaves the offset empty, which is distinct from "Z", stored as 0. Text left over after
// the suffix is refused.
bool ParseOffset(Cursor& cursor, std::optional<int>& offset) {
    if (cursor.AtEnd()) return true;
    if (cursor.Char('Z')) {
        offset = 0;
        return cursor.AtEnd();
    }
    int sign = 0;
    if (cursor.Char('+')) {
        sign = 1;
    } else if (cursor.Char('-')) {
        sign = -1;
    } else {
        return false;
    }
    int hours = 0;
    int minutes = 0;
    if (!cursor.Digits(2, hours)) return false;
    // The result is ignored, so "+0200" is accepted as well as "+02:00".
    cursor.Char(':');
    if (!cursor.Digits(2, minutes) || hours > 14 || minutes > 59) return false;
    // "-03:30" gives -(3 * 60 + 30) = -210.
    offset = sign * (hours * 60 + minutes);
    return cursor.AtEnd();
}

}  // namespace

LocalDateTime LocalDateTime::Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // tm counts years from 1900 and months from 0.
    const std::int64_t days = DaysSinceYearOne(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                               static_cast<unsigned>(local.tm_mday));
    const std::int64_t seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    const std::int64_t ticks = days * TicksPerDay + seconds * TicksPerSecond + now.tv_nsec / 100;
    // tm_gmtoff is in seconds east of UTC, so 7200 becomes 120 minutes.
    return LocalDateTime(ticks, static_cast<int>(local.tm_gmtoff / 60));
}

// The value is assigned only after the whole text has been accepted; on failure it keeps what it
// held.
bool LocalDateTime::TryParse(std::string_view text, LocalDateTime& value) {
    Cursor cursor(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!cursor.Digits(4, year) || !cursor.Char('-') || !cursor.Digits(2, month) || !cursor.Char('-') ||
        !cursor.Digits(2, day) || !cursor.Char('T') || !cursor.Digits(2, hour) || !cursor.Char(':') ||
        !cursor.Digits(2, minute) || !cursor.Char(':') || !cursor.Digits(2, second)) {
        return false;
    }
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // Must come before DaysSinceYearOne, which needs a real date. Year 0 would also make the ticks
    // negative, and the division and remainder in ToIsoString rely on them not being so.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return false;
    std::int64_t fraction = 0;
    std::optional<int> offset;
    if (!ParseFraction(cursor, fraction) || !ParseOffset(cursor, offset)) return false;
    const std::int64_t days = DaysSinceYearOne(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    value = LocalDateTime(days * TicksPerDay + (hour * 3600 + minute * 60 + second) * TicksPerSecond + fraction,
                          offset);
    return true;
}

std::string LocalDateTime::ToIsoString() const {
    const std::int64_t days = _ticks / TicksPerDay;
    std::int64_t rest = _ticks % TicksPerDay;
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days - DaysToUnixEpoch}}};
    const std::int64_t seconds = rest / TicksPerSecond;
    rest %= TicksPerSecond;
    std::string text = fmt::format("{0:04}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}", static_cast<int>(date.year()),
                                   static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                   seconds / 3600, seconds / 60 % 60, seconds % 60);
    if (rest != 0) {
        // Padding to seven digits keeps leading zeros: 500 ticks become "0000500" and then
        // ".00005".
        std::string fraction = fmt::format("{0:07}", rest);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += '.';
        text += fraction;
    }
    if (_offsetMinutes) {
        const int offset = *_offsetMinutes;
        // Splitting the magnitude keeps the sign out of both fields: -210 becomes "-03:30". An
        // offset read from "Z" is written as "+00:00".
        const int magnitude = offset < 0 ? -offset : offset;
        text += fmt::format("{0}{1:02}:{2:02}", offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    }
    return text;
}

}  // namespace Velto::Profile
