#pragma once

#include <string>

#include "engine/math/Color.h"
#include "profile/json/JsonConverter.h"
#include "profile/json/JsonTraits.h"

namespace Velto::Profile {

// "RRGGBBAA", eight uppercase hexadecimal digits. Read as an HTML colour
// (3, 4, 6 or 8 digits); text that doesn't parse reads as opaque white.
class ColorConverter : public JsonConverterOf<Engine::Color> {
public:
    Json Write(const Engine::Color& value, const JsonSerializer& serializer) const override;
    Engine::Color Read(const Json& json, const JsonSerializer& serializer) const override;

    static std::string ToHexRgba(const Engine::Color& color);
};

// Records holding a Engine::Color get the same form from any serializer.
template <>
struct JsonTraits<Engine::Color> {
    static Json Write(const Engine::Color& value, const JsonSerializer& serializer);
    static void Read(const Json& json, Engine::Color& value, const JsonSerializer& serializer);
};

}  // namespace Velto::Profile
