#include "engine/ui/ColorText.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace Engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Color> ParseColorText(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
        const std::size_t width = hex.size() == 3 ? 1 : 2;
        for (std::size_t i = 0; i * width < hex.size(); ++i) {
            int value = 0;
            for (std::size_t j = 0; j < width; ++j) {
                const int digit = HexDigit(hex[i * width + j]);
                if (digit < 0) return std::nullopt;
                value = value * 16 + digit;
            }
            channels[i] = width == 1 ? static_cast<float>(value) / 15.0f : static_cast<float>(value) / 255.0f;
        }
        return Color(channels[0], channels[1], channels[2], channels[3]);
    }
    static const std::pair<std::string_view, Color> named[] = {
        {"white", Color::White()}, {"black", Color::Black()}, {"red", Color::Red()},
        {"green", Color(0, 1, 0)}, {"blue", Color(0, 0, 1)},  {"yellow", Color(1, 0.92f, 0.016f)},
        {"orange", Color(1, 0.5f, 0)}, {"grey", Color(0.5f, 0.5f, 0.5f)}, {"clear", Color::Clear()},
    };
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, color] : named) {
        if (lower == name) return color;
    }
    return std::nullopt;
}

}  // namespace Engine
