/*
 * Shortens UTF-8 text by stepping over whole characters and cutting only at a boundary between
 * them.
 */
#include "tools/utils/StringUtils.h"

namespace Velto::Tools {

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}

}  // namespace

std::string StringUtils::Truncate(std::string_view value, int maxLength) {
    if (maxLength < 0) {
        maxLength = 0;
    }
    std::size_t end = 0;
    int characters = 0;
    while (end < value.size()) {
        if (characters == maxLength) {
            return std::string(value.substr(0, end));
        }
        ++end;
        // With a limit of 2, "aéb" is cut at byte 3: one byte for "a", two for "é".
        while (end < value.size() && IsContinuationByte(value[end])) {
            ++end;
        }
        ++characters;
    }
    return std::string(value);
}

}  // namespace Velto::Tools
