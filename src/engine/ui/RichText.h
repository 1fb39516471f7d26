#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

// One stretch of text with the same style.
struct RichTextRun {
    std::string text;
    std::optional<Color> color;  // none: the label's colour
    bool bold = false;
    bool italic = false;
    bool underline = false;
    float sizeScale = 1.0f;      // relative to the label's font size
    std::optional<float> size;   // absolute size from <size=N>
};

// Rich-text tags kept in label text: <color=#RRGGBB>..</color>, <b>, <i>,
// <u>, <s>, <size=N|N%>, <alpha=#AA>. Anything else in angle brackets is
// plain text.
class RichText {
public:
    static std::string Strip(std::string_view text);
    static std::vector<RichTextRun> Parse(std::string_view text);
};

}  // namespace Engine
