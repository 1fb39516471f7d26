#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "profile/controller/IProfile.h"
#include "profile/controller/ProfileRecordType.h"
#include "profile/json/JsonTraits.h"

namespace Velto::Profile {

// Lets one field hold records of different classes: the record together with
// the short name of its class. Always written as {"TypeName": ..., "Profile": {...}}.
class UniversalProfileContainer : public IProfile {
public:
    // Classes that may be read back from a container, by short class name.
    // Filled at start-up, before the profile is read.
    static inline std::unordered_map<std::string, const ProfileRecordType*> TypesByNameMap;

    // A second registration under the same name replaces the first.
    template <class T>
    static void AddType() {
        const ProfileRecordType& type = ProfileRecordType::Of<T>();
        TypesByNameMap.insert_or_assign(type.Name(), &type);
    }

    UniversalProfileContainer() = default;
    UniversalProfileContainer(std::string typeName, std::shared_ptr<IProfile> profile)
        : TypeName(std::move(typeName)), Profile(std::move(profile)) {}

    // A container named after the record's class.
    template <class T>
    static UniversalProfileContainer Create(std::shared_ptr<T> profile) {
        return UniversalProfileContainer(ProfileRecordType::Of<T>().Name(), std::move(profile));
    }

    std::string TypeName;
    std::shared_ptr<IProfile> Profile;
};

template <>
struct JsonTraits<UniversalProfileContainer> {
    static Json Write(const UniversalProfileContainer& value, const JsonSerializer& serializer);
    static void Read(const Json& json, UniversalProfileContainer& value, const JsonSerializer& serializer);
};

}  // namespace Velto::Profile
