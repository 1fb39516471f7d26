#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Models {

// One row of an enumeration's name table; the tables keep the stored numbers
// and the names used as JSON map keys side by side.
template <typename E>
struct EnumName {
    E value;
    std::string_view name;
};

namespace Detail {

template <typename E, std::size_t N>
constexpr std::string_view NameOf(const std::array<EnumName<E>, N>& table, E value) {
    for (const auto& row : table) {
        if (row.value == value) {
            return row.name;
        }
    }
    return {};
}

template <typename E, std::size_t N>
constexpr bool ParseName(const std::array<EnumName<E>, N>& table, std::string_view name, E& value) {
    for (const auto& row : table) {
        if (row.name == name) {
            value = row.value;
            return true;
        }
    }
    return false;
}

}  // namespace Detail
}  // namespace Models
