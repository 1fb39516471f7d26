#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velto::Profile {

// Splits the text of a JSON object into its members' source texts, white
// space between tokens removed. It never reads outside the text and gives up
// (nullopt) on anything it does not expect, so a caller can always fall back
// to the parsed value.
class JsonMemberScanner {
public:
    using Members = std::vector<std::pair<std::string, std::string>>;

    // (decoded name, compact value text) of every member, in text order.
    static std::optional<Members> Scan(std::string_view objectText);

private:
    explicit JsonMemberScanner(std::string_view text) : _text(text) {}

    // The next character that is not white space, '\0' at the end.
    char Peek();
    bool Expect(char c);
    // The string token at the cursor, quotes included.
    std::optional<std::string_view> String();
    // The value at the cursor, white space between its tokens removed.
    std::optional<std::string> Value();
    bool Scalar(std::string& out);

    std::string_view _text;
    std::size_t _at = 0;
};

}  // namespace Velto::Profile
