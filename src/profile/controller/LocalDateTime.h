#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velto::Profile {

// A wall-clock date and time with the UTC offset it was taken at, as the
// profile stores it: "2024-05-01T13:45:12.1234567+02:00" (up to seven
// fractional digits, trailing zeros dropped). The default value is
// 0001-01-01T00:00:00 with no offset.
class LocalDateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;  // 100 ns ticks

    LocalDateTime() = default;
    // Ticks since 0001-01-01T00:00:00 on the wall clock.
    LocalDateTime(std::int64_t ticks, std::optional<int> offsetMinutes)
        : _ticks(ticks), _offsetMinutes(offsetMinutes) {}

    static LocalDateTime Now();
    // Accepts date "T" time, optional fraction (extra digits beyond seven are
    // dropped), optional "Z" or "+HH:MM" / "-HH:MM".
    static bool TryParse(std::string_view text, LocalDateTime& value);

    std::string ToIsoString() const;

    std::int64_t Ticks() const { return _ticks; }
    std::optional<int> OffsetMinutes() const { return _offsetMinutes; }

    bool operator==(const LocalDateTime&) const = default;

private:
    std::int64_t _ticks = 0;
    std::optional<int> _offsetMinutes;
};

}  // namespace Velto::Profile
