/*
 * Converts between JSON numbers and C++ numbers, throwing a JsonError where the value wouldn't
 * fit. The integer readers branch on how the JSON library stored the number (unsigned, signed or
 * floating), bring it to one 64-bit type without leaving that type's range, and then apply the
 * caller's limits. The writers refuse non-finite values. TryParseSigned works on plain text and
 * reports failure by its result instead of throwing.
 */
#include "profile/json/JsonNumbers.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include <fmt/format.h>

#include "profile/json/JsonError.h"

namespace Velto::Profile {
namespace {

[[noreturn]] void ThrowNotNumber(const Json& json) {
    throw JsonError(fmt::format("expected a number but got {0}", json.type_name()));
}

[[noreturn]] void ThrowOutOfRange(const Json& json, std::string_view range) {
    throw JsonError(fmt::format("value {0} is out of range {1}", json.dump(), range));
}

std::string SignedRange(std::int64_t min, std::int64_t max) { return fmt::format("[{0}, {1}]", min, max); }

// The integral value of a float, or a throw when it has a fraction or no int64 holds it.
std::int64_t IntegralOf(const Json& json, std::string_view range) {
    const double d = json.get<double>();
    // trunc(inf) equals inf, so infinity needs the separate finite test.
    if (!std::isfinite(d) || std::trunc(d) != d) {
        throw JsonError(fmt::format("value {0} is not an integer", json.dump()));
    }
    // 2^63 itself is refused because int64 ends one below it, while -2^63 is the lowest int64 and
    // passes. The test has to come before the cast, whose result is undefined outside the range.
    if (d < -0x1p63 || d >= 0x1p63) {
        ThrowOutOfRange(json, range);
    }
    return static_cast<std::int64_t>(d);
}

}  // namespace

std::int64_t JsonNumbers::ReadSigned(const Json& json, std::int64_t min, std::int64_t max) {
    std::int64_t value = 0;
    // Asked first because is_number_integer() is also true for unsigned values.
    if (json.is_number_unsigned()) {
        const auto u = json.get<std::uint64_t>();
        // A stored 9223372036854775808 would turn negative in the cast and could slip past the
        // range test below.
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            ThrowOutOfRange(json, SignedRange(min, max));
        }
        value = static_cast<std::int64_t>(u);
    } else if (json.is_number_integer()) {
        value = json.get<std::int64_t>();
    } else if (json.is_number_float()) {
        value = IntegralOf(json, SignedRange(min, max));
    } else {
        ThrowNotNumber(json);
    }
    if (value < min || value > max) {
        ThrowOutOfRange(json, SignedRange(min, max));
    }
    return value;
}

std::uint64_t JsonNumbers::ReadUnsigned(const Json& json, std::uint64_t max) {
    const std::string range = fmt::format("[0, {0}]", max);
    std::uint64_t value = 0;
    if (json.is_number_unsigned()) {
        value = json.get<std::uint64_t>();
    } else if (json.is_number_integer()) {
        const auto i = json.get<std::int64_t>();
        // Negative values stop before the cast, which would turn -1 into 2^64 - 1.
        if (i < 0) {
            ThrowOutOfRange(json, range);
        }
        value = static_cast<std::uint64_t>(i);
    } else if (json.is_number_float()) {
        const double d = json.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d) {
            throw JsonError(fmt::format("value {0} is not an integer", json.dump()));
        }
        if (d < 0 || d >= 0x1p64) {
            ThrowOutOfRange(json, range);
        }
        value = static_cast<std::uint64_t>(d);
    } else {
        ThrowNotNumber(json);
    }
    // For a uint8 target max is 255, so 300 throws "value 300 is out of range [0, 255]".
    if (value > max) {
        ThrowOutOfRange(json, range);
    }
    return value;
}

double JsonNumbers::ReadFloating(const Json& json, double maxMagnitude) {
    if (!json.is_number()) {
        ThrowNotNumber(json);
    }
    const double value = json.get<double>();
    // NaN compares false with everything, so the magnitude test alone would let it through.
    if (!std::isfinite(value) || std::fabs(value) > maxMagnitude) {
        ThrowOutOfRange(json, fmt::format("[-{0}, {0}]", maxMagnitude));
    }
    return value;
}

float JsonNumbers::ReadFloat(const Json& json) {
    if (!json.is_number()) {
        ThrowNotNumber(json);
    }
    // FLT_MAX plus half a unit in the last place: from here on a double
    // rounds to infinity.
    constexpr double overflow = 0x1.ffffffp127;
    const double value = json.get<double>();
    // 3.4028235e+38 is below the bound and rounds to FLT_MAX; 3.5e+38 is above it and throws.
    if (!std::isfinite(value) || std::fabs(value) >= overflow) {
        ThrowOutOfRange(json, "of a float");
    }
    return static_cast<float>(value);
}

Json JsonNumbers::WriteFloat(float value) {
    if (!std::isfinite(value)) {
        throw JsonError(fmt::format("cannot write the non-finite number {0}", value));
    }
    // Widened through the float's shortest text, so 0.1f is written "0.1"
    // rather than the double expansion of the float.
    char buffer[32];
    // to_chars writes no terminator, so the parse back is bounded by written.ptr.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double widened = 0.0;
    std::from_chars(buffer, written.ptr, widened);
    return Json(widened);
}

Json JsonNumbers::WriteDouble(double value) {
    if (!std::isfinite(value)) {
        throw JsonError(fmt::format("cannot write the non-finite number {0}", value));
    }
    return Json(value);
}

// `value` is written only on success. "-7" parses; "", "+7", " 7" and "7a" don't, as from_chars
// takes no plus sign or leading space and has to reach the end of the text.
bool JsonNumbers::TryParseSigned(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& value) {
    std::int64_t parsed = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, parsed);
    if (result.ec != std::errc() || result.ptr != end || parsed < min || parsed > max) {
        return false;
    }
    value = parsed;
    return true;
}

}  // namespace Velto::Profile
