#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class BuildContext;

// Typed access to the fields of one component description. Each problem (a
// missing required field, a wrong type, a path that resolves to nothing) is
// reported as one line "<file>: <object path>: <Type.field>: <problem>" and
// fails the build; the reader itself never throws.
//
// Read(key, out) leaves `out` unchanged when the key is absent or null;
// Require(key, out) reports that as a problem. Both return true when a value
// was stored. Supported targets:
//   bool, integers (range checked), enums (as integers), float, double,
//   std::string, Vector2 [x,y], Vector3 [x,y,z], Quaternion (euler degrees
//   [x,y,z] or [x,y,z,w]), Color ("#RRGGBB", "#RRGGBBAA" or [r,g,b(,a)] in 0..1),
//   nlohmann::json (raw), std::vector of any of these,
//   references {"ref": "path/from/root"} (optional "component": "TypeName") as
//   SceneObject*, Handle<SceneObject>, Transform*, T* or Handle<T> for a
//   component type T, and vectors of references.
// References are resolved against the copy being built, so every copy of a
// template points into itself.
// Every look at the JSON itself is done in FieldReader.cpp, so the many files
// that register component types need only the library's forward declarations.
class FieldReader {
public:
    FieldReader(const nlohmann::json& fields, BuildContext& context, std::string objectPath, std::string fieldPrefix);

    bool Has(std::string_view key) const;
    const nlohmann::json* Raw(std::string_view key) const;

    template <class T>
    bool Read(std::string_view key, T& out) const { return ReadField(key, out, false); }
    template <class T>
    bool Require(std::string_view key, T& out) const { return ReadField(key, out, true); }
    // Value or fallback, for initialisers.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        ReadField(key, fallback, false);
        return fallback;
    }

    // Enumeration written by name or by number; names[i] names value i.
    template <class E, std::size_t N>
    bool ReadEnum(std::string_view key, E& out, const std::array<const char*, N>& names, bool required = false) const;
    // Enumeration written by name (parse: bool(std::string_view, E&)) or by number.
    template <class E, class Parse>
    bool ReadEnumParsed(std::string_view key, E& out, Parse&& parse, bool required = false) const;

    // Nested record: fn(const FieldReader&) reads the fields of {"key": {...}}.
    template <class Fn>
    bool ReadObject(std::string_view key, Fn&& fn, bool required = false) const;
    // List of records: fn(R&, const FieldReader&) fills one element per entry of [...].
    template <class R, class Fn>
    bool ReadList(std::string_view key, std::vector<R>& out, Fn&& fn, bool required = false) const;

    // Reports a problem found by the component's own validation.
    void Report(std::string_view key, std::string_view problem) const;

    const std::string& File() const;
    const std::string& ObjectPath() const { return _objectPath; }
    std::string FieldName(std::string_view key) const { return _prefix + std::string(key); }
    // Keys looked at so far; the builder warns about the others.
    bool WasUsed(std::string_view key) const;

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class U, class A>
    struct IsVector<std::vector<U, A>> : std::true_type {};
    template <class T>
    struct IsHandle : std::false_type {};
    template <class U>
    struct IsHandle<Handle<U>> : std::true_type { using Type = U; };
    template <class>
    static constexpr bool kUnsupported = false;

    template <class C>
    static bool Accepts(Component* c) { return dynamic_cast<C*>(c) != nullptr; }

    template <class T>
    bool ReadField(std::string_view key, T& out, bool required) const;
    template <class T>
    bool Decode(const nlohmann::json& v, T& out, std::string& problem) const;
    template <class T>
    static bool DecodeInteger(const nlohmann::json& v, T& out, std::string& problem);
    template <class C>
    C* DecodeComponent(const nlohmann::json& v, std::string& problem) const;

    // The value of `key`, or nullptr when it is absent or null.
    const nlohmann::json* Value(std::string_view key) const;
    static bool DecodeBool(const nlohmann::json& v, bool& out, std::string& problem);
    static bool DecodeSigned(const nlohmann::json& v, std::int64_t min, std::int64_t max, std::int64_t& out,
                             std::string& problem);
    static bool DecodeUnsigned(const nlohmann::json& v, std::uint64_t max, std::uint64_t& out, std::string& problem);
    static bool DecodeDouble(const nlohmann::json& v, double lowest, double max, double& out, std::string& problem);
    static bool DecodeString(const nlohmann::json& v, std::string& out, std::string& problem);
    static void CopyRaw(const nlohmann::json& v, nlohmann::json& out);
    // The entries of a list; false with the problem when `v` is no list.
    static bool Elements(const nlohmann::json& v, std::vector<const nlohmann::json*>& out, std::string& problem);
    static bool IsObject(const nlohmann::json& v);
    static const std::string* AsString(const nlohmann::json& v);

    static bool DecodeFloats(const nlohmann::json& v, float* out, int count, std::string& problem);
    static bool DecodeQuaternion(const nlohmann::json& v, Quaternion& out, std::string& problem);
    static bool DecodeColor(const nlohmann::json& v, Color& out, std::string& problem);
    SceneObject* ResolveObject(const nlohmann::json& v, std::string& problem) const;
    Component* ResolveComponent(const nlohmann::json& v, bool (*accepts)(Component*), std::string& problem) const;
    FieldReader Nested(const nlohmann::json& fields, std::string prefix) const;
    bool Missing(std::string_view key, bool required) const;

    const nlohmann::json& _fields;
    BuildContext& _context;
    std::string _objectPath;
    std::string _prefix;  // "NavAgent." or "Room.tables[2]."
    mutable std::vector<std::string> _used;
};

template <class T>
bool FieldReader::ReadField(std::string_view key, T& out, bool required) const {
    const nlohmann::json* v = Value(key);
    if (v == nullptr) return Missing(key, required);
    std::string problem;
    T value = out;
    if (!Decode(*v, value, problem)) {
        Report(key, problem);
        return false;
    }
    out = std::move(value);
    return true;
}

template <class T>
bool FieldReader::DecodeInteger(const nlohmann::json& v, T& out, std::string& problem) {
    if constexpr (std::is_unsigned_v<T>) {
        std::uint64_t u = 0;
        if (!DecodeUnsigned(v, std::numeric_limits<T>::max(), u, problem)) return false;
        out = static_cast<T>(u);
    } else {
        std::int64_t s = 0;
        if (!DecodeSigned(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), s, problem)) return false;
        out = static_cast<T>(s);
    }
    return true;
}

template <class C>
C* FieldReader::DecodeComponent(const nlohmann::json& v, std::string& problem) const {
    return static_cast<C*>(ResolveComponent(v, &Accepts<C>, problem));
}

template <class T>
bool FieldReader::Decode(const nlohmann::json& v, T& out, std::string& problem) const {
    if constexpr (std::is_same_v<T, bool>) {
        return DecodeBool(v, out, problem);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!DecodeInteger(v, raw, problem)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return DecodeInteger(v, out, problem);
    } else if constexpr (std::is_floating_point_v<T>) {
        double d = 0.0;
        if (!DecodeDouble(v, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max(), d, problem)) return false;
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return DecodeString(v, out, problem);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return DecodeFloats(v, &out.x, 2, problem);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return DecodeFloats(v, &out.x, 3, problem);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        return DecodeQuaternion(v, out, problem);
    } else if constexpr (std::is_same_v<T, Color>) {
        return DecodeColor(v, out, problem);
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        CopyRaw(v, out);
        return true;
    } else if constexpr (IsVector<T>::value) {
        std::vector<const nlohmann::json*> entries;
        if (!Elements(v, entries, problem)) return false;
        T list;
        list.reserve(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            typename T::value_type element{};
            std::string inner;
            if (!Decode(*entries[i], element, inner)) {
                problem = "element " + std::to_string(i) + ": " + inner;
                return false;
            }
            list.push_back(std::move(element));
        }
        out = std::move(list);
        return true;
    } else if constexpr (std::is_same_v<T, SceneObject*>) {
        out = ResolveObject(v, problem);
        return out != nullptr;
    } else if constexpr (std::is_same_v<T, Handle<SceneObject>>) {
        SceneObject* o = ResolveObject(v, problem);
        out = Handle<SceneObject>(o);
        return o != nullptr;
    } else if constexpr (std::is_same_v<T, Transform*>) {
        SceneObject* o = ResolveObject(v, problem);
        out = o != nullptr ? &o->GetTransform() : nullptr;
        return o != nullptr;
    } else if constexpr (IsHandle<T>::value) {
        using C = typename IsHandle<T>::Type;
        static_assert(std::is_base_of_v<Component, C>, "handles to components or scene objects only");
        C* c = DecodeComponent<C>(v, problem);
        out = Handle<C>(c);
        return c != nullptr;
    } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Component, std::remove_pointer_t<T>>) {
        out = DecodeComponent<std::remove_pointer_t<T>>(v, problem);
        return out != nullptr;
    } else {
        static_assert(kUnsupported<T>, "FieldReader cannot read this type");
        return false;
    }
}

template <class E, std::size_t N>
bool FieldReader::ReadEnum(std::string_view key, E& out, const std::array<const char*, N>& names,
                           bool required) const {
    return ReadEnumParsed(
        key, out,
        [&names](std::string_view name, E& value) {
            for (std::size_t i = 0; i < N; ++i) {
                if (name == names[i]) {
                    value = static_cast<E>(i);
                    return true;
                }
            }
            return false;
        },
        required);
}

template <class E, class Parse>
bool FieldReader::ReadEnumParsed(std::string_view key, E& out, Parse&& parse, bool required) const {
    static_assert(std::is_enum_v<E>, "ReadEnum reads enumerations");
    const nlohmann::json* v = Value(key);
    if (v == nullptr) return Missing(key, required);
    if (const std::string* name = AsString(*v)) {
        E value = out;
        if (!parse(std::string_view(*name), value)) {
            Report(key, "unknown value \"" + *name + "\"");
            return false;
        }
        out = value;
        return true;
    }
    return ReadField(key, out, required);
}

template <class Fn>
bool FieldReader::ReadObject(std::string_view key, Fn&& fn, bool required) const {
    const nlohmann::json* v = Value(key);
    if (v == nullptr) return Missing(key, required);
    if (!IsObject(*v)) {
        Report(key, "expected an object");
        return false;
    }
    fn(Nested(*v, FieldName(key) + "."));
    return true;
}

template <class R, class Fn>
bool FieldReader::ReadList(std::string_view key, std::vector<R>& out, Fn&& fn, bool required) const {
    const nlohmann::json* v = Value(key);
    if (v == nullptr) return Missing(key, required);
    std::vector<const nlohmann::json*> entries;
    std::string problem;
    if (!Elements(*v, entries, problem)) {
        Report(key, problem);
        return false;
    }
    out.clear();
    out.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const nlohmann::json& entry = *entries[i];
        const std::string prefix = FieldName(key) + "[" + std::to_string(i) + "]";
        if (!IsObject(entry)) {
            Nested(_fields, prefix).Report("", "expected an object");
            continue;
        }
        R element{};
        fn(element, Nested(entry, prefix + "."));
        out.push_back(std::move(element));
    }
    return true;
}

}  // namespace Engine
