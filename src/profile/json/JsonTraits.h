#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "profile/json/Json.h"

namespace Velto::Profile {

class JsonSerializer;

// Customisation point for a type with a fixed JSON form of its own, used by
// every serializer whatever converters it holds. Specialise with
//   static Json Write(const T& value, const JsonSerializer& serializer);
//   static void Read(const Json& json, T& value, const JsonSerializer& serializer);
template <class T>
struct JsonTraits {};

template <class T>
concept HasJsonTraits = requires(const T& constValue, T& value, const Json& json, const JsonSerializer& serializer) {
    { JsonTraits<T>::Write(constValue, serializer) } -> std::same_as<Json>;
    JsonTraits<T>::Read(json, value, serializer);
};

// A record lists its fields, in the order they are written:
//   template <class Self, class Visitor>
//   static void VisitFields(Self& self, Visitor& visit) {
//       visit("Level", self.Level);
//   }
// Reading matches keys by name, so files with the keys in another order load.
struct JsonFieldProbe {
    template <class Field>
    void operator()(std::string_view, Field&) const {}
};

template <class T>
concept JsonRecord = requires(T& value, const T& constValue, JsonFieldProbe& probe) {
    T::VisitFields(value, probe);
    T::VisitFields(constValue, probe);
};

// Enumerations with a name table (ToString / TryParse found by argument-dependent lookup).
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value, std::string_view name) {
    { ToString(value) } -> std::convertible_to<std::string_view>;
    { TryParse(name, value) } -> std::convertible_to<bool>;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
concept JsonMap = requires(T& map, const typename T::key_type& key) {
    typename T::key_type;
    typename T::mapped_type;
    map[key];
    map.clear();
    map.begin();
    map.end();
};

// Class types that a serializer's converters may take over.
template <class T>
concept ConvertibleClass = std::is_class_v<T> && !std::is_same_v<T, std::string> && !IsOptional<T>::value &&
                           !IsSharedPtr<T>::value && !IsVector<T>::value && !JsonMap<T>;

template <class T>
inline constexpr bool AlwaysFalse = false;

}  // namespace Velto::Profile
