#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace Game {

// An enumeration value as log lines show it: its name, or its number when
// it names no value (a number read from an old or edited profile).
class EnumText {
public:
    template <class E>
        requires std::is_enum_v<E>
    static std::string Of(E value) {
        const std::string_view name = ToString(value);
        if (!name.empty()) return std::string(name);
        return std::to_string(static_cast<std::underlying_type_t<E>>(value));
    }
};

}  // namespace Game
