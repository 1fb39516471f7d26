/*
 * Writes a vector as an object with x before y, and reads it back from the first two property
 * values. The JsonTraits functions forward to a temporary Vector2Converter, so both routes give
 * the same form.
 */
#include "profile/converters/Vector2Converter.h"

#include "profile/converters/PositionalFloats.h"
#include "profile/json/JsonNumbers.h"

namespace Velto::Profile {

Json Vector2Converter::Write(const Engine::Vector2& value, const JsonSerializer&) const {
    Json object = Json::object();
    auto& members = object.get_ref<Json::object_t&>();
    members.emplace_back("x", JsonNumbers::WriteFloat(value.x));
    members.emplace_back("y", JsonNumbers::WriteFloat(value.y));
    return object;
}

Engine::Vector2 Vector2Converter::Read(const Json& json, const JsonSerializer&) const {
    // Position decides, not the key: {"y":1,"x":2} is returned as {1, 2}.
    const auto values = PositionalFloats::Read<2>(json);
    return {values[0], values[1]};
}

Json JsonTraits<Engine::Vector2>::Write(const Engine::Vector2& value, const JsonSerializer& serializer) {
    return Vector2Converter().Write(value, serializer);
}

void JsonTraits<Engine::Vector2>::Read(const Json& json, Engine::Vector2& value, const JsonSerializer& serializer) {
    value = Vector2Converter().Read(json, serializer);
}

}  // namespace Velto::Profile
