/*
 * Turns "#" plus 3, 4, 6 or 8 hex digits into a Color with channels from 0 to 1, and gives nullopt
 * for other input.
 */
#include "engine/math/Color.h"

#include <array>

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    const std::string_view hex = text.substr(1);
    const std::size_t length = hex.size();
    if (length != 3 && length != 4 && length != 6 && length != 8) return std::nullopt;
    // Short forms repeat each digit: "F0A" is "FF00AA".
    const std::size_t width = length <= 4 ? 1 : 2;
    // Alpha keeps 255, fully opaque, when the text holds three channels only.
    std::array<int, 4> channels{255, 255, 255, 255};
    for (std::size_t i = 0; i * width < length; ++i) {
        int value = 0;
        for (std::size_t j = 0; j < width; ++j) {
            const int digit = HexDigit(hex[i * width + j]);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88, and F becomes 255.
        channels[i] = width == 1 ? value * 17 : value;
    }
    return Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f);
}

}  // namespace Engine
