#pragma once

#include <typeindex>
#include <typeinfo>

#include "profile/json/Json.h"

namespace Velto::Profile {

class JsonSerializer;

// Gives one value type a JSON form of its own, overriding the default one
// wherever a serializer that holds the converter meets that type.
class JsonConverter {
public:
    virtual ~JsonConverter() = default;

    virtual bool CanConvert(std::type_index type) const = 0;
    // `value` points to an object of a type CanConvert accepted.
    virtual Json WriteJson(const void* value, const JsonSerializer& serializer) const = 0;
    virtual void ReadJson(const Json& json, void* value, const JsonSerializer& serializer) const = 0;
};

// Typed base: derived converters deal with T only.
template <class T>
class JsonConverterOf : public JsonConverter {
public:
    bool CanConvert(std::type_index type) const final { return type == std::type_index(typeid(T)); }

    Json WriteJson(const void* value, const JsonSerializer& serializer) const final {
        return Write(*static_cast<const T*>(value), serializer);
    }

    void ReadJson(const Json& json, void* value, const JsonSerializer& serializer) const final {
        *static_cast<T*>(value) = Read(json, serializer);
    }

    virtual Json Write(const T& value, const JsonSerializer& serializer) const = 0;
    virtual T Read(const Json& json, const JsonSerializer& serializer) const = 0;
};

}  // namespace Velto::Profile
