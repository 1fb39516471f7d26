/*
 * Walks JSON text with a single forward cursor and copies out each member's value as it was
 * spelled. Scan drives the loop: String takes the name token, Expect the punctuation and Value a
 * whole nested value, each leaving the cursor just after what it consumed. Peek moves the cursor
 * past white space, which is how spacing between tokens is dropped.
 */
#include "profile/json/JsonMemberScanner.h"

#include "profile/json/Json.h"

namespace Velto::Profile {
namespace {

// The four characters JSON allows between tokens.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool EndsScalar(char c) { return IsSpace(c) || c == ',' || c == ':' || c == '}' || c == ']'; }

std::optional<std::string> DecodeName(std::string_view token) {
    Json name = Json::parse(token, nullptr, false);
    if (!name.is_string()) return std::nullopt;
    return name.get<std::string>();
}

}  // namespace

std::optional<JsonMemberScanner::Members> JsonMemberScanner::Scan(std::string_view objectText) {
    JsonMemberScanner scanner(objectText);
    if (!scanner.Expect('{')) return std::nullopt;
    Members members;
    if (scanner.Peek() == '}') {
        scanner.Expect('}');
    } else {
        for (;;) {
            const auto token = scanner.String();
            if (!token || !scanner.Expect(':')) return std::nullopt;
            auto name = DecodeName(*token);
            auto value = scanner.Value();
            if (!name || !value) return std::nullopt;
            members.emplace_back(std::move(*name), std::move(*value));
            // After a comma the loop demands another name, so {"a":1,} fails at String().
            if (scanner.Peek() == ',' && scanner.Expect(',')) continue;
            if (!scanner.Expect('}')) return std::nullopt;
            break;
        }
    }
    if (scanner.Peek() != '\0') return std::nullopt;
    return members;
}

char JsonMemberScanner::Peek() {
    while (_at < _text.size() && IsSpace(_text[_at])) ++_at;
    return _at < _text.size() ? _text[_at] : '\0';
}

bool JsonMemberScanner::Expect(char c) {
    // '\0' is Peek's end mark, so it can't be consumed as a character.
    if (Peek() != c || c == '\0') return false;
    ++_at;
    return true;
}

std::optional<std::string_view> JsonMemberScanner::String() {
    if (Peek() != '"') return std::nullopt;
    const std::size_t start = _at;
    for (++_at; _at < _text.size(); ++_at) {
        // Stepping over the escaped character keeps an escaped quote from ending the token: "a\"b"
        // is one token.
        if (_text[_at] == '\\') {
            ++_at;  // the escaped character, whatever it is
        } else if (_text[_at] == '"') {
            ++_at;
            return _text.substr(start, _at - start);
        }
    }
    return std::nullopt;
}

// Copies the characters of a number or literal unchanged, so 1.50 stays 1.50. Value calls it with
// the cursor on a non-space character.
bool JsonMemberScanner::Scalar(std::string& out) {
    const std::size_t start = _at;
    while (_at < _text.size() && !EndsScalar(_text[_at]) && _text[_at] != '"') ++_at;
    if (_at == start) return false;
    out += _text.substr(start, _at - start);
    return true;
}

// Copies tokens until the nesting is back to zero: [1, {"a": 2}] goes to depth 1, then 2, back to
// 1 and to 0, giving [1,{"a":2}]. A scalar or string at depth 0 ends after one pass.
std::optional<std::string> JsonMemberScanner::Value() {
    std::string out;
    std::size_t depth = 0;
    // After '{' or ',' inside an object a name comes, then ':'; the grammar
    // was checked by the parser, so only the token boundaries matter here.
    do {
        const char c = Peek();
        if (c == '\0') return std::nullopt;
        if (c == '"') {
            const auto token = String();
            if (!token) return std::nullopt;
            out += *token;
        } else if (c == '{' || c == '[') {
            ++depth;
            out += c;
            ++_at;
        } else if (c == '}' || c == ']' || c == ',' || c == ':') {
            // A value never starts with one of these.
            if (depth == 0) return std::nullopt;
            if (c == '}' || c == ']') --depth;
            out += c;
            ++_at;
        } else if (!Scalar(out)) {
            return std::nullopt;
        }
    } while (depth > 0);
    return out;
}

}  // namespace Velto::Profile
