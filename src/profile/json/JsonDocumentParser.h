#pragma once

#include <string_view>

#include "profile/json/Json.h"

namespace Velto::Profile {

// Parses untrusted text. A document nested deeper than MaxDepth is refused
// with a JsonError, so whatever is accepted can later be copied, walked and
// written back safely; the library itself refuses numbers that overflow.
class JsonDocumentParser {
public:
    static constexpr int MaxDepth = 64;

    static Json Parse(std::string_view text);
    // True when any number in `json` is infinite or NaN; walks without recursion.
    static bool ContainsNonFinite(const Json& json);
};

}  // namespace Velto::Profile
