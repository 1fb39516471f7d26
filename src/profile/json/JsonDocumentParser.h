#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/json/JsonInput.h"
#include "profile/json/Json.h"

namespace Velto::Profile {

// Parses untrusted text. A document nested deeper than MaxDepth, or with
// more values than a profile ever holds, or with a number that overflows, is
// refused with a JsonError naming the position, so whatever is accepted can
// later be copied, walked and written back safely at a bounded cost.
class JsonDocumentParser {
public:
    static constexpr int MaxDepth = 64;
    static constexpr Engine::JsonLimits Limits{16u * 1024u * 1024u, MaxDepth, 256u * 1024u};

    static Json Parse(std::string_view text);
    // For text that Parse accepted: the source text of each member of the object
    // held under `key` in the top-level object, with the white space between
    // tokens removed. A name met twice (or `key` met twice) is left out, so a
    // text always spells the value the parser kept.
    static std::unordered_map<std::string, std::string> MemberTexts(std::string_view text, std::string_view key);
    // True when any number in `json` is infinite or NaN; walks without recursion.
    static bool ContainsNonFinite(const Json& json);
};

}  // namespace Velto::Profile
