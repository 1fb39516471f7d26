/*
 * Vets JSON text without building a document: the size is tested first, then a streaming parse
 * counts values and nesting and stops at the first breach. A callback that returns false ends the
 * parse without a parse_error call, so Check tells the outcomes apart by the flags left in the
 * checker. A syntax error carries its own position, a depth breach gets one from a second scan,
 * and a value breach is reported without one.
 */
#include "engine/json/JsonInput.h"

#include <algorithm>

#include <fmt/format.h>


namespace Engine {
namespace {

// Walks the document's events without building it; stops at the first
// limit broken. nlohmann's parser keeps its own stack, so this never recurses.
class LimitChecker : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit LimitChecker(const JsonLimits& limits) : _limits(limits) {}

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool key(string_t&) override { return true; }

    // Keeps the position and a shortened reason in the checker, where Check reads them after the
    // parse has ended.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
        _position = position;
        _reason = error.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..." -> "syntax error ..."
        if (const std::size_t at = _reason.find("column"); at != std::string::npos) {
            if (const std::size_t colon = _reason.find(": ", at); colon != std::string::npos) _reason.erase(0, colon + 2);
        } else if (const std::size_t bracket = _reason.find("] "); bracket != std::string::npos) {
            // Messages that carry no column lose just the bracketed id.
            _reason.erase(0, bracket + 2);
        }
        return false;
    }

    // Bytes read up to the error the parser reported.
    std::size_t Position() const { return _position; }
    bool TooDeep() const { return _tooDeep; }
    bool TooMany() const { return _tooMany; }
    const std::string& Reason() const { return _reason; }
    void SetPosition(std::size_t position) { _position = position; }

private:
    // Counts scalars and, through Open, containers, but not object keys: [1,[2]] counts as 4.
    // Exactly maxValues still passes.
    bool Value() {
        if (++_values <= _limits.maxValues) return true;
        _tooMany = true;
        _reason = fmt::format("more than {0} values", _limits.maxValues);
        return false;
    }
    bool Open() {
        // Depth is raised before the test, so maxDepth itself is allowed: with a limit of 2, the
        // third nested bracket fails.
        if (++_depth > _limits.maxDepth) {
            _tooDeep = true;
            _reason = fmt::format("nested deeper than {0} levels", _limits.maxDepth);
            return false;
        }
        return Value();
    }
    bool Close() {
        --_depth;
        return true;
    }

    // Held by reference, so the limits must outlive the checker.
    const JsonLimits& _limits;
    int _depth = 0;
    std::size_t _values = 0;
    std::size_t _position = 0;
    bool _tooDeep = false;
    bool _tooMany = false;
    std::string _reason;
};

std::string Position(std::string_view text, std::size_t consumed) {
    // The parser counts the offending character as read.
    const std::size_t offset = std::min(consumed > 0 ? consumed - 1 : 0, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("line {0}, column {1}", line, column);
}

// Offset just past the bracket that opens level maxDepth + 1, for the
// message; the text is walked as JSON tokens, strings skipped.
std::size_t DepthBreach(std::string_view text, int maxDepth) {
    // Check calls this only after the parser has accepted everything before the breach, so bracket
    // kinds need no matching here. With maxDepth 2, "[[[" returns 3, which Position turns into
    // column 3.
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                // Steps over the escaped character, so an escaped quote does not end the string.
                if (text[i] == '\\') ++i;
            }
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i + 1;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

}  // namespace

bool JsonInput::Check(std::string_view text, const JsonLimits& limits, std::string& problem) {
    if (text.size() > limits.maxBytes) {
        problem = fmt::format("invalid JSON: larger than {0} bytes", limits.maxBytes);
        return false;
    }
    LimitChecker checker(limits);
    bool ok = false;
    // An exception thrown during the walk becomes an ordinary failure message instead of reaching
    // the caller.
    try {
        ok = nlohmann::json::sax_parse(text.begin(), text.end(), &checker);
    } catch (const std::exception& error) {
        problem = fmt::format("invalid JSON: {0}", error.what());
        return false;
    }
    if (ok) return true;
    if (checker.TooDeep()) {
        checker.SetPosition(DepthBreach(text, limits.maxDepth));
    } else if (checker.TooMany()) {
        problem = fmt::format("invalid JSON: {0}", checker.Reason());
        return false;
    }
    problem = fmt::format("invalid JSON at {0}: {1}", Position(text, checker.Position()), checker.Reason());
    return false;
}

}  // namespace Engine
