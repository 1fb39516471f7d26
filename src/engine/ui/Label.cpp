/*
 * Fills text templates with numbers and hands out label text with or without its rich-text tags.
 * The numeric SetText overloads widen their arguments to double and pass them to FormatNumbers,
 * which scans the template once, left to right, and has ParseInt check and FormatValue print each
 * placeholder. The finished string replaces the stored text, so neither the template nor the
 * values are kept. Tags in a template pass through unchanged and are removed only when PlainText
 * is asked for.
 */
#include "engine/ui/Label.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/ui/RichText.h"

namespace Engine {
namespace {

std::string FormatValue(double value, int decimals) {
    if (std::isnan(value) || std::isinf(value)) return fmt::format("{0}", value);
    if (decimals >= 0) return fmt::format("{0:.{1}f}", value, decimals);
    std::string text = fmt::format("{0:.2f}", value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The point stops the zero stripping, so whole zeros survive: "100.00" becomes "100." and then
    // "100".
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A small negative such as -0.001 prints as "-0.00" and is stripped to "-0"; the sign is
    // dropped here.
    if (text == "-0") text = "0";
    return text;
}

bool ParseInt(std::string_view text, int& out) {
    // The whole text must be a number, so "1x" or "1 " fails instead of giving 1.
    if (text.empty()) return false;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

void Label::SetText(std::string_view format, float value) { _text = FormatNumbers(format, {value}); }

void Label::SetText(std::string_view format, int value) { _text = FormatNumbers(format, {static_cast<double>(value)}); }

void Label::SetText(std::string_view format, float a, float b) { _text = FormatNumbers(format, {a, b}); }

std::string Label::PlainText() const { return richText ? RichText::Strip(_text) : _text; }

std::string Label::FormatNumbers(std::string_view format, std::initializer_list<double> values) {
    const double* args = values.begin();
    const std::size_t argCount = values.size();
    std::string out;
    out.reserve(format.size() + 8);
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) {
            out.append(format.substr(i));
            break;
        }
        const std::string_view body = format.substr(i + 1, close - i - 1);
        const std::size_t colon = body.find(':');
        int index = 0;
        int decimals = -1;
        const bool valid = ParseInt(body.substr(0, colon), index) && index >= 0 &&
                           static_cast<std::size_t>(index) < argCount &&
                           (colon == std::string_view::npos ||
                            (ParseInt(body.substr(colon + 1), decimals) && decimals >= 0 && decimals <= 9));
        if (!valid) {
            out.append(format.substr(i, close - i + 1));
        } else {
            out.append(FormatValue(args[static_cast<std::size_t>(index)], decimals));
        }
        // Continues after the closing brace, so inserted values are not scanned for placeholders.
        i = close;
    }
    return out;
}

}  // namespace Engine
