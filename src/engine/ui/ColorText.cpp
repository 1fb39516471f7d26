/*
 * Turns colour text into a Color: a leading '#' hands the whole text to the hex parser, and other
 * text is matched against a small name table regardless of case.
 */
#include "engine/ui/ColorText.h"

#include <cctype>
#include <string>
#include <utility>

namespace Engine {

std::optional<Color> ParseColorText(std::string_view text) {
    if (!text.empty() && text.front() == '#') return Color::FromHex(text);
    static const std::pair<std::string_view, Color> named[] = {
        {"white", Color::White()}, {"black", Color::Black()}, {"red", Color::Red()},
        {"green", Color(0, 1, 0)}, {"blue", Color(0, 0, 1)},  {"yellow", Color(1, 0.92f, 0.016f)},
        {"orange", Color(1, 0.5f, 0)}, {"grey", Color(0.5f, 0.5f, 0.5f)}, {"clear", Color::Clear()},
    };
    std::string lower(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, color] : named) {
        if (lower == name) return color;
    }
    return std::nullopt;
}

}  // namespace Engine
