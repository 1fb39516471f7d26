#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace Velto::Tools::Time {

// Text of durations with replaceable unit suffixes (localized at start-up).
class TimeFormatter {
public:
    using GetLocalizationDelegate = std::function<std::string()>;
    using Duration = std::chrono::duration<double>;

    static inline GetLocalizationDelegate GetLocalizationForSeconds = [] { return std::string("s"); };
    static inline GetLocalizationDelegate GetLocalizationForMinutes = [] { return std::string("m"); };
    static inline GetLocalizationDelegate GetLocalizationForHours = [] { return std::string("h"); };
    static inline GetLocalizationDelegate GetLocalizationForDays = [] { return std::string("d"); };

    // Two units, the largest first: "1d 5h", "3m 4s", "42s".
    static std::string FormatLongTime(Duration duration);
    // "1:05:09", "5:09", "9"; days are not shown.
    static std::string FormatShortTime(Duration duration);
    // "hh:mm:ss" of the time of day part; days are dropped.
    static std::string FormatHhMmSs(Duration duration);

    // Puts the default "s", "m", "h", "d" units back.
    static void RestoreDefaultUnits();
};

}  // namespace Velto::Tools::Time
