/*
 * Stores one value per type. Add works out the key with the type getter, while the template
 * lookups turn K into a type_index and forward to the plain ones. Matching is exact: a value filed
 * as a derived type is not found under its base.
 */
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "core/reflection/TypeName.h"

namespace Game::Common {

// Values filed under a run-time type identity. There is no removal.
template <class T>
class TypeMap {
public:
    using TypeGetter = std::function<std::type_index(const T&)>;

    // Without a type getter a value is filed under its own run-time type
    // (the pointee's, for pointers).
    explicit TypeMap(TypeGetter typeGetter = nullptr, int capacity = 4)
        : _typeGetter(typeGetter ? std::move(typeGetter) : TypeGetter(&GetTypeDefaultFunc)) {
        // The capacity has to be zero or more, since a negative one converts to a huge size.
        _dictionary.reserve(static_cast<std::size_t>(capacity));
    }

    // Throws std::invalid_argument when the key is taken; the map is unchanged.
    void Add(T value) {
        const std::type_index key = _typeGetter(value);
        // On a duplicate key try_emplace does not move from the value, which is then destroyed
        // with the parameter.
        if (!_dictionary.try_emplace(key, std::move(value)).second) {
            throw std::invalid_argument(fmt::format("An item with the key {0} has already been added", FullTypeName(key)));
        }
    }

    // Throws std::out_of_range for a missing key.
    const T& Get(std::type_index type) const {
        auto it = _dictionary.find(type);
        if (it == _dictionary.end()) {
            throw std::out_of_range(fmt::format("The key {0} was not present", FullTypeName(type)));
        }
        // The reference survives later calls to Add, because an unordered_map does not move its
        // elements when it rehashes.
        return it->second;
    }
    template <class K>
    const T& Get() const {
        return Get(typeid(K));
    }

    bool IsContains(std::type_index type) const { return _dictionary.contains(type); }
    template <class K>
    bool IsContains() const {
        return IsContains(typeid(K));
    }

    // A miss leaves value untouched. A hit copies, so this call needs a copyable T; for a
    // unique_ptr use Get.
    bool TryGetValue(std::type_index type, T& value) const {
        auto it = _dictionary.find(type);
        if (it == _dictionary.end()) {
            return false;
        }
        value = it->second;
        return true;
    }
    template <class K>
    bool TryGetValue(T& value) const {
        return TryGetValue(typeid(K), value);
    }

    const std::unordered_map<std::type_index, T>& GetEnumerable() const { return _dictionary; }
    // The key and value views refer to the map itself: they must not outlive it, and their order
    // is unspecified.
    auto GetEnumerableKeys() const { return std::views::keys(_dictionary); }
    auto GetEnumerableValues() const { return std::views::values(_dictionary); }

    // A pointer must not be null here. A unique_ptr to a polymorphic base that holds a derived
    // object gives the derived type; with a non-polymorphic pointee the declared type is the key.
    static std::type_index GetTypeDefaultFunc(const T& value) {
        if constexpr (std::is_pointer_v<T>) {
            return typeid(*value);
        } else if constexpr (requires { value.get(); *value; }) {
            // Smart pointers are recognised by having both get() and operator*.
            return typeid(*value);
        } else {
            return typeid(value);
        }
    }

private:
    std::unordered_map<std::type_index, T> _dictionary;
    TypeGetter _typeGetter;
};

}  // namespace Game::Common
