#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>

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

// An enumeration of this namespace that declares its name table as
// EnumValues(E) and its own name as EnumTypeName(E), both found by
// argument-dependent lookup.
template <class E>
concept NamedEnumeration = std::is_enum_v<E> && requires(E value) {
    EnumValues(value);
    { EnumTypeName(value) } -> std::convertible_to<std::string_view>;
};

// Empty for a number that names no value.
template <NamedEnumeration E>
constexpr std::string_view ToString(E value) {
    return Detail::NameOf(EnumValues(value), value);
}

// Leaves `value` unchanged when `name` names no value (names are case-sensitive).
template <NamedEnumeration E>
constexpr bool TryParse(std::string_view name, E& value) {
    return Detail::ParseName(EnumValues(value), name, value);
}

template <NamedEnumeration E>
constexpr bool IsDefined(E value) {
    return !ToString(value).empty();
}

}  // namespace Models
