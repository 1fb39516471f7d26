/*
 * Converts typed values to and from JSON, choosing the form from the type at compile time after
 * asking the registered converters at run time. Serialize and Populate are the entry points; they
 * fall through from converter to JsonTraits to WriteDefault or ReadDefault. Those call back into
 * the entry points for elements, map values and fields, so the same choice is made at each level.
 * Records describe their fields through VisitFields, used in both directions. When a nested read
 * throws a JsonError, each enclosing field or map key adds its name to the message.
 */
#pragma once

#include <cfloat>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "profile/json/Json.h"
#include "profile/json/JsonConverter.h"
#include "profile/json/JsonError.h"
#include "profile/json/JsonNumbers.h"
#include "profile/json/JsonSerializerSettings.h"
#include "profile/json/JsonTraits.h"

namespace Velto::Profile {

// Turns typed values into JSON and back. Numbers are range-checked, floats must
// be finite, enumerations are integers except as map keys (their names), and a
// class type is handed to the first converter that accepts it.
class JsonSerializer {
public:
    JsonSerializer() = default;
    explicit JsonSerializer(const JsonSerializerSettings& settings) : _converters(settings.Converters) {}

    void AddConverter(std::shared_ptr<JsonConverter> converter);
    const std::vector<std::shared_ptr<JsonConverter>>& Converters() const { return _converters; }
    const JsonConverter* FindConverter(std::type_index type) const;

    template <class T>
    Json Serialize(const T& value) const;

    // Reads `json` into `value`; keys absent from an object leave their field as it was.
    template <class T>
    void Populate(const Json& json, T& value) const;

    // Starts from a value-initialised T, so fields the JSON doesn't mention keep their defaults.
    template <class T>
    T Deserialize(const Json& json) const {
        T value{};
        Populate(json, value);
        return value;
    }

    template <class K>
    static std::string KeyToString(const K& key);
    template <class K>
    static K KeyFromString(const std::string& text);

private:
    [[noreturn]] static void ThrowType(std::string_view expected, const Json& json);
    static void RethrowInField(std::string_view field, const JsonError& error);

    template <class T>
    Json WriteDefault(const T& value) const;
    template <class T>
    void ReadDefault(const Json& json, T& value) const;
    template <class T>
    Json WriteRecord(const T& value) const;
    template <class T>
    void ReadRecord(const Json& json, T& value) const;

    std::vector<std::shared_ptr<JsonConverter>> _converters;
};

template <class T>
Json JsonSerializer::Serialize(const T& value) const {
    if constexpr (ConvertibleClass<T>) {
        if (!_converters.empty()) {
            // typeid(T) is the static type: a derived object reached through a base reference is
            // handled, and written, as the base.
            if (const JsonConverter* converter = FindConverter(typeid(T))) {
                return converter->WriteJson(&value, *this);
            }
        }
    }
    // Reached only when no converter took the value, so a registered converter overrides the
    // type's JsonTraits.
    if constexpr (HasJsonTraits<T>) {
        return JsonTraits<T>::Write(value, *this);
    } else {
        return WriteDefault(value);
    }
}

template <class T>
void JsonSerializer::Populate(const Json& json, T& value) const {
    if constexpr (ConvertibleClass<T>) {
        if (!_converters.empty()) {
            if (const JsonConverter* converter = FindConverter(typeid(T))) {
                converter->ReadJson(json, &value, *this);
                return;
            }
        }
    }
    if constexpr (HasJsonTraits<T>) {
        JsonTraits<T>::Read(json, value, *this);
    } else {
        ReadDefault(json, value);
    }
}

template <class T>
Json JsonSerializer::WriteDefault(const T& value) const {
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_integral_v<T>) {
        return Json(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return JsonNumbers::WriteFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return JsonNumbers::WriteDouble(static_cast<double>(value));
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        // Two shared_ptrs to one object are written as two separate values and read back as two
        // objects.
        return value ? Serialize(*value) : Json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        auto& items = array.get_ref<Json::array_t&>();
        items.reserve(value.size());
        for (const auto& item : value) {
            items.push_back(Serialize(item));
        }
        return array;
    } else if constexpr (JsonMap<T>) {
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        for (const auto& [key, item] : value) {
            // emplace_back appends without looking for the key, so distinct keys have to give
            // distinct texts.
            members.emplace_back(KeyToString(key), Serialize(item));
        }
        return object;
    } else if constexpr (JsonRecord<T>) {
        return WriteRecord(value);
    } else {
        static_assert(AlwaysFalse<T>, "No JSON form: give the type VisitFields or a JsonTraits specialisation");
    }
}

template <class T>
void JsonSerializer::ReadDefault(const Json& json, T& value) const {
    // bool has to be tested before the integral types: is_integral_v<bool> is true and
    // ReadIntegral refuses bool at compile time.
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) ThrowType("a boolean", json);
        value = json.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        value = JsonNumbers::ReadIntegral<T>(json);
    } else if constexpr (std::is_same_v<T, float>) {
        value = JsonNumbers::ReadFloat(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(JsonNumbers::ReadFloating(json, DBL_MAX));
    } else if constexpr (std::is_enum_v<T>) {
        // A name is accepted here although values are written as integers. Without NamedEnum a
        // string falls through and ReadIntegral rejects it.
        if constexpr (NamedEnum<T>) {
            if (json.is_string()) {
                if (!TryParse(json.get_ref<const std::string&>(), value)) ThrowType("an enumeration value", json);
                return;
            }
        }
        value = static_cast<T>(JsonNumbers::ReadIntegral<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Null reads as an empty string, whereas null for a boolean or a number throws.
        if (json.is_null()) {
            value.clear();
        } else if (json.is_string()) {
            value = json.get_ref<const std::string&>();
        } else {
            ThrowType("a string", json);
        }
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            // Filled from a fresh item, so the old content doesn't merge with the new, and a throw
            // leaves the optional as it was.
            typename T::value_type item{};
            Populate(json, item);
            value = std::move(item);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        using Item = typename T::element_type;
        if (json.is_null()) {
            value.reset();
        } else if constexpr (std::is_default_constructible_v<Item> && !std::is_abstract_v<Item>) {
            // A new object replaces the pointer rather than the old object being overwritten, so
            // other holders of the old one see no change.
            auto item = std::make_shared<Item>();
            Populate(json, *item);
            value = std::move(item);
        } else {
            throw JsonError("cannot create an instance of an abstract or non-default-constructible type");
        }
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) ThrowType("an array", json);
        // Built aside and moved in at the end: a bad element leaves the old vector intact, and the
        // old elements are replaced, not appended to.
        T items;
        items.reserve(json.size());
        for (const Json& element : json) {
            typename T::value_type item{};
            Populate(element, item);
            items.push_back(std::move(item));
        }
        value = std::move(items);
    } else if constexpr (JsonMap<T>) {
        if (!json.is_object()) ThrowType("an object", json);
        T items;
        for (const auto& [key, element] : json.items()) {
            typename T::mapped_type item{};
            try {
                Populate(element, item);
            } catch (const JsonError& error) {
                // Always throws, so the half-read item never reaches the map.
                RethrowInField(key, error);
            }
            // Outside the try, since the key error already names the key. Two texts can mean one
            // key, such as an enumerator's name and its number; the later entry then wins.
            items[KeyFromString<typename T::key_type>(key)] = std::move(item);
        }
        value = std::move(items);
    } else if constexpr (JsonRecord<T>) {
        ReadRecord(json, value);
    } else {
        static_assert(AlwaysFalse<T>, "No JSON form: give the type VisitFields or a JsonTraits specialisation");
    }
}

template <class T>
Json JsonSerializer::WriteRecord(const T& value) const {
    Json object = Json::object();
    auto& members = object.get_ref<Json::object_t&>();
    auto visit = [this, &members](std::string_view name, const auto& field) {
        members.emplace_back(std::string(name), Serialize(field));
    };
    // Fields come out in VisitFields order; a CookingProfile starts with DishDataId and ends with
    // IsDishReady.
    T::VisitFields(value, visit);
    return object;
}

template <class T>
void JsonSerializer::ReadRecord(const Json& json, T& value) const {
    if (!json.is_object()) ThrowType("an object", json);
    auto visit = [this, &json](std::string_view name, auto& field) {
        const auto it = json.find(name);
        // For CookingProfile, {"DishProgress": 0.5} changes DishProgress alone. Keys the record
        // doesn't name are never looked at, so they pass without an error.
        if (it == json.end()) {
            return;
        }
        try {
            Populate(*it, field);
        } catch (const JsonError& error) {
            // With {"DishProgress": "x"} the message becomes "DishProgress: expected a number but
            // got string".
            RethrowInField(name, error);
        }
    };
    // Fields are assigned one by one, so when a later one throws, those visited before it already
    // hold their new values.
    T::VisitFields(value, visit);
}

template <class K>
std::string JsonSerializer::KeyToString(const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (NamedEnum<K>) {
            const std::string_view name = ToString(key);
            // An empty name stands for a value ToString has no name for; the number is used then,
            // and KeyFromString accepts it.
            if (!name.empty()) return std::string(name);
        }
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    } else if constexpr (std::is_integral_v<K> && !std::is_same_v<K, bool>) {
        return std::to_string(key);
    } else {
        static_assert(AlwaysFalse<K>, "Map keys must be strings, enumerations or integers");
    }
}

// Tries the name first for named enumerations, then a decimal number within the range of the key's
// underlying type: for a uint8 key "255" is accepted and "256" throws.
template <class K>
K JsonSerializer::KeyFromString(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        using Number = std::conditional_t<std::is_enum_v<K>, std::underlying_type_t<K>, K>;
        if constexpr (std::is_enum_v<K> && NamedEnum<K>) {
            K value{};
            if (TryParse(text, value)) return value;
        }
        // Numbers are parsed through int64, which can hold every uint32 but not every uint64.
        static_assert(std::is_signed_v<Number> || sizeof(Number) < sizeof(std::int64_t),
                      "64-bit unsigned map keys are not supported");
        std::int64_t number = 0;
        if (!JsonNumbers::TryParseSigned(text, std::numeric_limits<Number>::min(),
                                         std::numeric_limits<Number>::max(), number)) {
            throw JsonError("unknown map key \"" + text + "\"");
        }
        return static_cast<K>(number);
    }
}

}  // namespace Velto::Profile
