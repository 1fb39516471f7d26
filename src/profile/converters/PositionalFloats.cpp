/*
 * Takes the first values of a JSON object by position, which works because the Json type keeps
 * members in document order.
 */
#include "profile/converters/PositionalFloats.h"

#include <cfloat>

#include <fmt/format.h>

#include "profile/json/JsonError.h"
#include "profile/json/JsonNumbers.h"

namespace Velto::Profile {

void PositionalFloats::ReadInto(const Json& json, float* values, std::size_t count) {
    if (!json.is_object() || json.size() < count) {
        throw JsonError(fmt::format("expected an object of {0} numbers but got {1}", count, json.dump()));
    }
    // Surplus members are ignored: {"x":1,"y":2,"z":3} with count 2 fills 1 and 2.
    auto it = json.begin();
    for (std::size_t i = 0; i < count; ++i, ++it) {
        values[i] = static_cast<float>(JsonNumbers::ReadFloating(*it, FLT_MAX));
    }
}

}  // namespace Velto::Profile
