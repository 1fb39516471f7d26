/*
 * Writes a vector as an object with x, y and z in that order, and reads it back from the first
 * three property values. The JsonTraits functions forward to a temporary Vector3Converter, so both
 * routes give the same form.
 */
#include "profile/converters/Vector3Converter.h"

#include "profile/converters/PositionalFloats.h"
#include "profile/json/JsonNumbers.h"

namespace Velto::Profile {

Json Vector3Converter::Write(const Engine::Vector3& value, const JsonSerializer&) const {
    Json object = Json::object();
    auto& members = object.get_ref<Json::object_t&>();
    // The order of these appends matters, since Read goes by position.
    members.emplace_back("x", JsonNumbers::WriteFloat(value.x));
    members.emplace_back("y", JsonNumbers::WriteFloat(value.y));
    members.emplace_back("z", JsonNumbers::WriteFloat(value.z));
    return object;
}

Engine::Vector3 Vector3Converter::Read(const Json& json, const JsonSerializer&) const {
    // Throws a JsonError for fewer than three members, as in {"x":1,"y":2}.
    const auto values = PositionalFloats::Read<3>(json);
    return {values[0], values[1], values[2]};
}

Json JsonTraits<Engine::Vector3>::Write(const Engine::Vector3& value, const JsonSerializer& serializer) {
    return Vector3Converter().Write(value, serializer);
}

void JsonTraits<Engine::Vector3>::Read(const Json& json, Engine::Vector3& value, const JsonSerializer& serializer) {
    value = Vector3Converter().Read(json, serializer);
}

}  // namespace Velto::Profile
