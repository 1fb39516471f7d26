/*
 * Formats durations as text. Each formatter splits its duration through Parts and prints whole
 * components; the long and short forms pick their layout from the fractional totals. Only
 * FormatLongTime uses the replaceable unit functions, which are shared static state.
 */
#include "tools/time/TimeFormatter.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace Velto::Tools::Time {

namespace {

// Whole components of a duration plus its fractional totals. Negative
// durations (an overshot countdown) read as zero rather than "-30s".
struct Parts {
    std::int64_t days = 0;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    double totalSeconds = 0.0;

    explicit Parts(TimeFormatter::Duration duration) {
        const double total = duration.count();
        // NaN fails the comparison and infinity the finite check, so both read as zero before the
        // integer cast.
        totalSeconds = (total > 0.0 && std::isfinite(total)) ? total : 0.0;
        const auto whole = static_cast<std::int64_t>(std::floor(totalSeconds));
        // 90061.7 seconds floors to 90061, giving 1 day, 1 hour, 1 minute and 1 second; each
        // component below days wraps at the next larger unit.
        days = whole / 86400;
        hours = whole / 3600 % 24;
        minutes = whole / 60 % 60;
        seconds = whole % 60;
    }

    double TotalMinutes() const { return totalSeconds / 60.0; }
    double TotalHours() const { return totalSeconds / 3600.0; }
    double TotalDays() const { return totalSeconds / 86400.0; }
};

std::string Unit(const TimeFormatter::GetLocalizationDelegate& provider) {
    // Calling an empty std::function would throw, so a cleared provider yields no suffix instead.
    return provider ? provider() : std::string();
}

}  // namespace

std::string TimeFormatter::FormatLongTime(Duration duration) {
    const Parts t(duration);
    if (t.TotalDays() >= 1.0) {
        // A zero second unit is still printed: 86400 seconds gives "1d 0h" with the default units.
        return fmt::format("{0}{1} {2}{3}", t.days, Unit(GetLocalizationForDays), t.hours,
                           Unit(GetLocalizationForHours));
    }
    if (t.TotalHours() >= 1.0) {
        return fmt::format("{0}{1} {2}{3}", t.hours, Unit(GetLocalizationForHours), t.minutes,
                           Unit(GetLocalizationForMinutes));
    }
    if (t.TotalMinutes() >= 1.0) {
        return fmt::format("{0}{1} {2}{3}", t.minutes, Unit(GetLocalizationForMinutes), t.seconds,
                           Unit(GetLocalizationForSeconds));
    }
    return fmt::format("{0}{1}", t.seconds, Unit(GetLocalizationForSeconds));
}

std::string TimeFormatter::FormatShortTime(Duration duration) {
    const Parts t(duration);
    // Fractions do not round up into a larger layout: 3599.9 seconds stays "59:59".
    if (t.TotalHours() >= 1.0) {
        return fmt::format("{0}:{1:02}:{2:02}", t.hours, t.minutes, t.seconds);
    }
    if (t.TotalMinutes() >= 1.0) {
        return fmt::format("{0}:{1:02}", t.minutes, t.seconds);
    }
    return fmt::format("{0}", t.seconds);
}

std::string TimeFormatter::FormatHhMmSs(Duration duration) {
    const Parts t(duration);
    return fmt::format("{0:02}:{1:02}:{2:02}", t.hours, t.minutes, t.seconds);
}

void TimeFormatter::RestoreDefaultUnits() {
    GetLocalizationForSeconds = [] { return std::string("s"); };
    GetLocalizationForMinutes = [] { return std::string("m"); };
    GetLocalizationForHours = [] { return std::string("h"); };
    GetLocalizationForDays = [] { return std::string("d"); };
}

}  // namespace Velto::Tools::Time
