#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "profile/controller/IProfile.h"
#include "profile/json/Json.h"
#include "profile/json/JsonError.h"
#include "profile/json/JsonSerializer.h"
#include "tools/log/TypeName.h"

namespace Velto::Profile {

// The class of a profile record: its short name, how to create one, and how
// to write and read one through a serializer. Every class ever asked for by
// Of<T>() is known to Find, so records are written by their run-time class.
class ProfileRecordType {
public:
    template <class T>
    static const ProfileRecordType& Of();

    // The class registered for exactly this type, or nullptr.
    static const ProfileRecordType* Find(std::type_index type);
    static const ProfileRecordType* FindFor(const IProfile& profile) { return Find(typeid(profile)); }

    const std::string& Name() const { return _name; }

    // nullptr when the class has no default constructor or is abstract.
    std::shared_ptr<IProfile> CreateInstance() const { return _create(); }
    Json Write(const IProfile& profile, const JsonSerializer& serializer) const {
        return _write(profile, serializer);
    }
    void Populate(const Json& json, IProfile& profile, const JsonSerializer& serializer) const {
        _populate(json, profile, serializer);
    }

private:
    using CreateFunction = std::shared_ptr<IProfile> (*)();
    using WriteFunction = Json (*)(const IProfile&, const JsonSerializer&);
    using PopulateFunction = void (*)(const Json&, IProfile&, const JsonSerializer&);

    ProfileRecordType(std::string name, std::type_index index, CreateFunction create, WriteFunction write,
                      PopulateFunction populate);
    static void Register(const ProfileRecordType& type);

    // Const-preserving checked downcast.
    template <class T, class P>
    static auto& Cast(P& profile);

    std::string _name;
    std::type_index _index;
    CreateFunction _create;
    WriteFunction _write;
    PopulateFunction _populate;
};

template <class T, class P>
auto& ProfileRecordType::Cast(P& profile) {
    auto* typed = dynamic_cast<std::conditional_t<std::is_const_v<P>, const T*, T*>>(&profile);
    if (typed == nullptr) {
        throw JsonError("record " + Tools::Log::TypeName::Short(typeid(profile)) + " is not a " +
                        Tools::Log::TypeName::Short(typeid(T)));
    }
    return *typed;
}

template <class T>
const ProfileRecordType& ProfileRecordType::Of() {
    static_assert(std::is_base_of_v<IProfile, T>, "Profile records derive from IProfile");
    static const ProfileRecordType type = [] {
        ProfileRecordType made(
            Tools::Log::TypeName::Short(typeid(T)), std::type_index(typeid(T)),
            []() -> std::shared_ptr<IProfile> {
                if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
                    return std::make_shared<T>();
                } else {
                    return nullptr;
                }
            },
            [](const IProfile& profile, const JsonSerializer& serializer) {
                return serializer.Serialize(Cast<T>(profile));
            },
            [](const Json& json, IProfile& profile, const JsonSerializer& serializer) {
                serializer.Populate(json, Cast<T>(profile));
            });
        return made;
    }();
    static const bool registered = (Register(type), true);
    (void)registered;
    return type;
}

}  // namespace Velto::Profile
