/*
 * Turns colours into eight hexadecimal digits and back, strict when writing and lenient when
 * reading: a NaN channel throws, while unreadable input gives white. The JsonTraits functions go
 * through a temporary ColorConverter, so both routes share one format.
 */
#include "profile/converters/ColorConverter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "profile/json/JsonError.h"

namespace Velto::Profile {
namespace {

unsigned ChannelByte(float channel) {
    // clamp lets NaN through, and converting NaN to unsigned is undefined behaviour.
    if (std::isnan(channel)) throw JsonError("cannot write a colour with a NaN channel");
    // Halves round to even.
    return static_cast<unsigned>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::string ColorConverter::ToHexRgba(const Engine::Color& color) {
    // The channels (1, 0.5, 0, 1) give "FF8000FF": 0.5 * 255 is 127.5, which rounds to 128, or 80
    // in hexadecimal.
    return fmt::format("{0:02X}{1:02X}{2:02X}{3:02X}", ChannelByte(color.r), ChannelByte(color.g),
                       ChannelByte(color.b), ChannelByte(color.a));
}

Json ColorConverter::Write(const Engine::Color& value, const JsonSerializer&) const { return Json(ToHexRgba(value)); }

Engine::Color ColorConverter::Read(const Json& json, const JsonSerializer&) const {
    if (!json.is_string()) return Engine::Color::White();
    const std::string& digits = json.get_ref<const std::string&>();
    std::string html;
    html.reserve(digits.size() + 1);
    // The stored text has no '#', so it is added to form the HTML notation given to FromHex.
    html += '#';
    html += digits;
    return Engine::Color::FromHex(html).value_or(Engine::Color::White());
}

Json JsonTraits<Engine::Color>::Write(const Engine::Color& value, const JsonSerializer& serializer) {
    return ColorConverter().Write(value, serializer);
}

void JsonTraits<Engine::Color>::Read(const Json& json, Engine::Color& value, const JsonSerializer& serializer) {
    value = ColorConverter().Read(json, serializer);
}

}  // namespace Velto::Profile
