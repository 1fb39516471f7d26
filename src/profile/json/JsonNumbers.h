#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "profile/json/Json.h"

namespace Velto::Profile {

// Range-checked number conversions. The JSON library's own conversions wrap or
// truncate silently; a profile value that doesn't fit must fail instead.
class JsonNumbers {
public:
    // Integers, or floats with an integral value, within [min, max].
    static std::int64_t ReadSigned(const Json& json, std::int64_t min, std::int64_t max);
    static std::uint64_t ReadUnsigned(const Json& json, std::uint64_t max);
    // Any finite number whose magnitude is at most maxMagnitude.
    static double ReadFloating(const Json& json, double maxMagnitude);
    // Any number that rounds to a finite float. The range is checked after
    // rounding: the shortest text of FLT_MAX ("3.4028235e+38") is slightly
    // above FLT_MAX as a double and must still read back.
    static float ReadFloat(const Json& json);

    // Non-finite values throw: the file could not be read back otherwise.
    static Json WriteFloat(float value);
    static Json WriteDouble(double value);

    template <class I>
    static I ReadIntegral(const Json& json) {
        static_assert(std::is_integral_v<I> && !std::is_same_v<I, bool>);
        if constexpr (std::is_signed_v<I>) {
            return static_cast<I>(ReadSigned(json, std::numeric_limits<I>::min(), std::numeric_limits<I>::max()));
        } else {
            return static_cast<I>(ReadUnsigned(json, std::numeric_limits<I>::max()));
        }
    }

    // Whole-text parse of a decimal integer (map keys); false when it isn't one or doesn't fit.
    static bool TryParseSigned(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& value);
};

}  // namespace Velto::Profile
