#include "profile/json/JsonDocumentParser.h"

#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "profile/json/JsonError.h"

namespace Velto::Profile {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Walks text that is known to be valid JSON.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _text(text) {}

    bool AtEnd() { return SkipSpace() >= _text.size(); }
    char Peek() { return _text[SkipSpace()]; }
    void Take() { ++_at; }

    // The string token at the cursor, quotes included.
    std::string_view String() {
        const std::size_t start = SkipSpace();
        for (++_at; _text[_at] != '"'; ++_at) {
            if (_text[_at] == '\\') ++_at;
        }
        ++_at;
        return _text.substr(start, _at - start);
    }

    // The value at the cursor, white space between its tokens removed.
    std::string Value() {
        std::string out;
        int depth = 0;
        do {
            const char c = Peek();
            if (c == '"') {
                out += String();
            } else if (c == '{' || c == '[') {
                ++depth;
                out += c;
                Take();
            } else if (c == '}' || c == ']') {
                --depth;
                out += c;
                Take();
            } else if (c == ',' || c == ':') {
                out += c;
                Take();
            } else {
                const std::size_t start = _at;
                while (_at < _text.size() && !IsSpace(_text[_at]) && _text[_at] != ',' && _text[_at] != '}' &&
                       _text[_at] != ']') {
                    ++_at;
                }
                out += _text.substr(start, _at - start);
            }
        } while (depth > 0);
        return out;
    }

private:
    std::size_t SkipSpace() {
        while (_at < _text.size() && IsSpace(_text[_at])) ++_at;
        return _at;
    }

    std::string_view _text;
    std::size_t _at = 0;
};

std::string KeyOf(std::string_view token) { return Json::parse(token).get<std::string>(); }

}  // namespace

Json JsonDocumentParser::Parse(std::string_view text) {
    const Json::parser_callback_t limits = [](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= MaxDepth) {
            throw JsonError(fmt::format("document nested deeper than {0} levels", MaxDepth));
        }
        return true;
    };
    return Json::parse(text.begin(), text.end(), limits);
}

std::unordered_map<std::string, std::string> JsonDocumentParser::MemberTexts(std::string_view text,
                                                                            std::string_view key) {
    std::unordered_map<std::string, std::string> texts;
    Scanner scanner(text);
    if (scanner.AtEnd() || scanner.Peek() != '{') return texts;
    scanner.Take();
    int found = 0;
    std::string member;
    while (scanner.Peek() != '}') {
        const std::string name = KeyOf(scanner.String());
        scanner.Take();  // ':'
        if (name == key) {
            ++found;
            member = scanner.Value();
        } else {
            scanner.Value();
        }
        if (scanner.Peek() == ',') scanner.Take();
    }
    if (found != 1 || member.empty() || member.front() != '{') return texts;

    Scanner inner(member);
    inner.Take();
    std::unordered_map<std::string, int> seen;
    while (inner.Peek() != '}') {
        std::string name = KeyOf(inner.String());
        inner.Take();  // ':'
        std::string value = inner.Value();
        if (++seen[name] == 1) {
            texts.emplace(std::move(name), std::move(value));
        } else {
            texts.erase(name);
        }
        if (inner.Peek() == ',') inner.Take();
    }
    return texts;
}

bool JsonDocumentParser::ContainsNonFinite(const Json& json) {
    std::vector<const Json*> pending{&json};
    while (!pending.empty()) {
        const Json* value = pending.back();
        pending.pop_back();
        if (value->is_number_float()) {
            if (!std::isfinite(value->get<double>())) return true;
        } else if (value->is_structured()) {
            for (const Json& child : *value) {
                pending.push_back(&child);
            }
        }
    }
    return false;
}

}  // namespace Velto::Profile
