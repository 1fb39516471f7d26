#include "profile/converters/ColorConverter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "profile/json/JsonError.h"

namespace Velto::Profile {
namespace {

unsigned ChannelByte(float channel) {
    if (std::isnan(channel)) throw JsonError("cannot write a colour with a NaN channel");
    // Halves round to even.
    return static_cast<unsigned>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string ColorConverter::ToHexRgba(const Engine::Color& color) {
    return fmt::format("{0:02X}{1:02X}{2:02X}{3:02X}", ChannelByte(color.r), ChannelByte(color.g),
                       ChannelByte(color.b), ChannelByte(color.a));
}

std::optional<Engine::Color> ColorConverter::TryParseHtml(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    const std::string_view digits = text.substr(1);
    const std::size_t length = digits.size();
    if (length != 3 && length != 4 && length != 6 && length != 8) return std::nullopt;
    // Short forms repeat each digit: "F0A" is "FF00AA".
    const std::size_t perChannel = length <= 4 ? 1 : 2;
    std::array<int, 4> channels{0, 0, 0, 255};
    for (std::size_t channel = 0; channel * perChannel < length; ++channel) {
        int value = 0;
        for (std::size_t i = 0; i < perChannel; ++i) {
            const int digit = HexDigit(digits[channel * perChannel + i]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        channels[channel] = perChannel == 1 ? value * 17 : value;
    }
    return Engine::Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f);
}

Json ColorConverter::Write(const Engine::Color& value, const JsonSerializer&) const { return Json(ToHexRgba(value)); }

Engine::Color ColorConverter::Read(const Json& json, const JsonSerializer&) const {
    if (!json.is_string()) return Engine::Color::White();
    const std::string& digits = json.get_ref<const std::string&>();
    std::string html;
    html.reserve(digits.size() + 1);
    html += '#';
    html += digits;
    return TryParseHtml(html).value_or(Engine::Color::White());
}

Json JsonTraits<Engine::Color>::Write(const Engine::Color& value, const JsonSerializer& serializer) {
    return ColorConverter().Write(value, serializer);
}

void JsonTraits<Engine::Color>::Read(const Json& json, Engine::Color& value, const JsonSerializer& serializer) {
    value = ColorConverter().Read(json, serializer);
}

}  // namespace Velto::Profile
