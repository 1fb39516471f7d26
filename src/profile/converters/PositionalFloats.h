#pragma once

#include <array>
#include <cstddef>

#include "profile/json/Json.h"

namespace Velto::Profile {

// The first N property values of an object, as floats, whatever their keys.
class PositionalFloats {
public:
    template <std::size_t N>
    static std::array<float, N> Read(const Json& json) {
        std::array<float, N> values{};
        ReadInto(json, values.data(), N);
        return values;
    }

private:
    static void ReadInto(const Json& json, float* values, std::size_t count);
};

}  // namespace Velto::Profile
