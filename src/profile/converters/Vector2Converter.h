#pragma once

#include "engine/math/Vector2.h"
#include "profile/json/JsonConverter.h"
#include "profile/json/JsonTraits.h"

namespace Velto::Profile {

// {"x": .., "y": ..}; read positionally, whatever the keys.
class Vector2Converter : public JsonConverterOf<Engine::Vector2> {
public:
    Json Write(const Engine::Vector2& value, const JsonSerializer& serializer) const override;
    Engine::Vector2 Read(const Json& json, const JsonSerializer& serializer) const override;
};

// Records holding a Engine::Vector2 get the same form from any serializer.
template <>
struct JsonTraits<Engine::Vector2> {
    static Json Write(const Engine::Vector2& value, const JsonSerializer& serializer);
    static void Read(const Json& json, Engine::Vector2& value, const JsonSerializer& serializer);
};

}  // namespace Velto::Profile
