#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace Engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A text widget. Rich-text tags stay in the text; PlainText() is what is
// measured and drawn once tags are taken out.
class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::Center;
    bool richText = true;
    bool bold = false;
    bool wordWrap = true;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // Number formatting: "{0}" is replaced by the value ("{0:2}" with exactly
    // two decimals); see FormatNumbers.
    void SetText(std::string_view format, float value);
    void SetText(std::string_view format, int value);
    void SetText(std::string_view format, float a, float b);
    std::string PlainText() const;

    // Fills "{i}" / "{i:d}" with the i-th value. Without a decimals count a
    // whole number prints without decimals and others with up to two
    // (trailing zeros dropped). "{{" and "}}" give literal braces; a
    // placeholder without a value is kept as written.
    static std::string FormatNumbers(std::string_view format, std::initializer_list<double> values);

private:
    std::string _text;
};

}  // namespace Engine
