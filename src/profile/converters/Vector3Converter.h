#pragma once

#include "engine/math/Vector3.h"
#include "profile/json/JsonConverter.h"
#include "profile/json/JsonTraits.h"

namespace Velto::Profile {

// {"x": .., "y": .., "z": ..}; read positionally, whatever the keys.
class Vector3Converter : public JsonConverterOf<Engine::Vector3> {
public:
    Json Write(const Engine::Vector3& value, const JsonSerializer& serializer) const override;
    Engine::Vector3 Read(const Json& json, const JsonSerializer& serializer) const override;
};

// Records holding a Engine::Vector3 get the same form from any serializer.
template <>
struct JsonTraits<Engine::Vector3> {
    static Json Write(const Engine::Vector3& value, const JsonSerializer& serializer);
    static void Read(const Json& json, Engine::Vector3& value, const JsonSerializer& serializer);
};

}  // namespace Velto::Profile
