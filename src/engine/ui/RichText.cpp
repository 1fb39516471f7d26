/*
 * Splits label text into styled runs, or removes its tags. Strip and Parse walk the text in the
 * same way and both leave it to ReadTag to decide what counts as a tag, so the run texts joined
 * together equal the stripped text. In Parse each tag changes a Style of stacks and counters
 * through Apply, and MakeRun turns the innermost entries into the style of the next run. A tag
 * left open stays in force to the end of the text.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>

#include "engine/ui/ColorText.h"

namespace Engine {
namespace {

// Holds views only: name points into the caller's scratch string and value into the source text.
// The next ReadTag call with the same scratch string overwrites the name.
struct Tag {
    std::string_view name;   // lower case
    std::string_view value;  // after '='
    bool closing = false;
    std::size_t length = 0;  // bytes including the brackets
};

bool IsKnown(std::string_view name) {
    static constexpr std::string_view known[] = {"b", "i", "u", "s", "color", "size", "alpha", "sup", "sub", "mark"};
    for (std::string_view k : known) {
        if (k == name) return true;
    }
    return false;
}

// Reads a tag at text[pos] == '<'; nullopt when it is not a known tag.
std::optional<Tag> ReadTag(std::string_view text, std::size_t pos, std::string& lowerScratch) {
    // The tag ends at the first '>', even inside quotes. In "<a <b>" the first bracket yields the
    // unknown name "a <b" and stays plain text, while the scan later reaches "<b>" and accepts it.
    const std::size_t close = text.find('>', pos + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(pos + 1, close - pos - 1);
    Tag tag;
    tag.length = close - pos + 1;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const std::size_t eq = body.find('=');
    std::string_view name = body.substr(0, eq);
    if (eq != std::string_view::npos) {
        tag.value = body.substr(eq + 1);
        // The length check keeps a lone quote mark from being taken as both the opening and the
        // closing one.
        if (tag.value.size() >= 2 && (tag.value.front() == '"' || tag.value.front() == '\'') &&
            tag.value.back() == tag.value.front()) {
            tag.value = tag.value.substr(1, tag.value.size() - 2);
        }
    }
    lowerScratch.assign(name);
    for (char& c : lowerScratch) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!IsKnown(lowerScratch)) return std::nullopt;
    // A closing tag takes no value, so "</color=red>" is left in the text.
    if (tag.closing && eq != std::string_view::npos) return std::nullopt;
    tag.name = lowerScratch;
    return tag;
}

// The styles in force at the current position. Colours, alphas and sizes are stacks, so closing an
// inner tag brings back the outer value; the others count how many tags are open.
struct Style {
    std::vector<Color> colors;
    std::vector<float> alphas;
    std::vector<std::optional<float>> sizes;
    std::vector<float> scales;
    int bold = 0;
    int italic = 0;
    int underline = 0;
};

void Apply(Style& style, const Tag& tag) {
    const std::string_view n = tag.name;
    if (n == "b") {
        // Stops at zero, so a stray closing tag does not cancel the next opening one.
        style.bold += tag.closing ? (style.bold > 0 ? -1 : 0) : 1;
    } else if (n == "i") {
        style.italic += tag.closing ? (style.italic > 0 ? -1 : 0) : 1;
    } else if (n == "u" || n == "s") {
        style.underline += tag.closing ? (style.underline > 0 ? -1 : 0) : 1;
    } else if (n == "color") {
        if (tag.closing) {
            if (!style.colors.empty()) style.colors.pop_back();
        } else if (const auto color = ParseColorText(tag.value)) {
            style.colors.push_back(*color);
        }
    } else if (n == "alpha") {
        if (tag.closing) {
            if (!style.alphas.empty()) style.alphas.pop_back();
        } else if (tag.value.size() == 3 && tag.value.front() == '#') {
            // Borrows the colour parser by adding the two digits to white: "#80" is read as
            // "#FFFFFF80", and only the alpha of the result is kept.
            if (const auto c = ParseColorText(std::string("#FFFFFF") + std::string(tag.value.substr(1)))) {
                style.alphas.push_back(c->a);
            }
        }
    } else if (n == "size") {
        if (tag.closing) {
            // The two size stacks are pushed and popped together, so their tops belong to the same
            // tag.
            if (!style.sizes.empty()) style.sizes.pop_back();
            if (!style.scales.empty()) style.scales.pop_back();
            return;
        }
        std::string_view v = tag.value;
        const bool percent = !v.empty() && v.back() == '%';
        if (percent) v.remove_suffix(1);
        float number = 0.0f;
        const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), number);
        // A size that can't be read still gets an entry, so its closing tag has one to remove. The
        // fallback numbers end up as no absolute size and a scale of 1.
        if (ec != std::errc() || ptr != v.data() + v.size()) number = percent ? 100.0f : 0.0f;
        // "50%" stores no absolute size and a scale of 0.5; "24" stores 24 and a scale of 1.
        style.sizes.push_back(percent || number <= 0.0f ? std::nullopt : std::optional<float>(number));
        style.scales.push_back(percent ? number / 100.0f : 1.0f);
    }
}

RichTextRun MakeRun(const Style& style) {
    RichTextRun run;
    if (!style.colors.empty()) run.color = style.colors.back();
    // The innermost alpha tag replaces the alpha of the colour, whichever of the two tags was
    // opened first.
    if (!style.alphas.empty()) {
        Color c = run.color.value_or(Color::White());
        c.a = style.alphas.back();
        run.color = c;
    }
    run.bold = style.bold > 0;
    run.italic = style.italic > 0;
    run.underline = style.underline > 0;
    if (!style.sizes.empty()) run.size = style.sizes.back();
    if (!style.scales.empty()) run.sizeScale = style.scales.back();
    return run;
}

}  // namespace

std::string RichText::Strip(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::string scratch;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (const auto tag = ReadTag(text, i, scratch)) {
                i += tag->length;
                continue;
            }
        }
        // Copying single bytes keeps UTF-8 intact, since '<' can't occur inside a multi-byte
        // character.
        out.push_back(text[i++]);
    }
    return out;
}

std::vector<RichTextRun> RichText::Parse(std::string_view text) {
    std::vector<RichTextRun> runs;
    Style style;
    RichTextRun current = MakeRun(style);
    std::string scratch;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (const auto tag = ReadTag(text, i, scratch)) {
                Apply(style, *tag);
                RichTextRun next = MakeRun(style);
                // Text gathered so far keeps the style from before the tag. Tags in a row add no
                // empty runs: "a<b><i>c" gives "a", then "c" in bold italic.
                if (!current.text.empty()) runs.push_back(std::move(current));
                current = std::move(next);
                i += tag->length;
                continue;
            }
        }
        current.text.push_back(text[i++]);
    }
    if (!current.text.empty()) runs.push_back(std::move(current));
    return runs;
}

}  // namespace Engine
