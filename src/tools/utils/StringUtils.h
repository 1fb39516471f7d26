#pragma once

#include <string>
#include <string_view>

namespace Velto::Tools {

class StringUtils {
public:
    // The first `maxLength` characters of `value`, or `value` itself when it is
    // not longer. Characters are UTF-8 code points, so a multi-byte character
    // is never cut in half; a negative length counts as 0.
    static std::string Truncate(std::string_view value, int maxLength);
};

}  // namespace Velto::Tools
