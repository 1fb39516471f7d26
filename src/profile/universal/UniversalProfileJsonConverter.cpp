/*
 * Stores a container as an object of two members, class name then record, and rebuilds it by
 * letting that name choose which class to create. The JsonTraits functions at the end hand their
 * calls to one shared converter, whose Write and Read do the work. Read needs the class registered
 * in TypesByNameMap beforehand; Write looks there only when FindFor doesn't know the record. On
 * reading, an unknown class costs just the record, which is logged and noted with
 * RejectedProfileParts, while a malformed object throws JsonError.
 */
#include "profile/universal/UniversalProfileJsonConverter.h"

#include <fmt/format.h>

#include "profile/controller/RejectedProfileParts.h"
#include "profile/json/JsonError.h"
#include "profile/json/JsonSerializer.h"
#include "tools/log/Log.h"

namespace Velto::Profile {
namespace {

using Tools::Log::Log;

// The class name as a reader of any scalar token would give it.
std::string NameOf(const Json& value) {
    // Null gives an empty name, which Read handles like a missing one. Other scalars become their
    // JSON text: 5 reads as "5", true as "true".
    if (value.is_null()) return {};
    if (value.is_string()) return value.get<std::string>();
    if (value.is_structured()) throw JsonError(fmt::format("container type name is {0}", value.type_name()));
    return value.dump();
}

const UniversalProfileJsonConverter& SharedConverter() {
    static const UniversalProfileJsonConverter converter;
    return converter;
}

}  // namespace

Json UniversalProfileJsonConverter::Write(const UniversalProfileContainer& value,
                                          const JsonSerializer& serializer) const {
    Json object = Json::object();
    // Appending to the underlying sequence fixes the members' order, which matters because Read
    // goes by position and ignores the keys.
    auto& members = object.get_ref<Json::object_t&>();
    members.emplace_back("TypeName", Json(value.TypeName));
    Json record(nullptr);
    if (value.Profile != nullptr) {
        const ProfileRecordType* type = ProfileRecordType::FindFor(*value.Profile);
        // The record's actual class decides; the stored name is only a fallback. A name registered
        // with a null type also ends in the throw below.
        if (type == nullptr) {
            const auto it = UniversalProfileContainer::TypesByNameMap.find(value.TypeName);
            if (it != UniversalProfileContainer::TypesByNameMap.end()) type = it->second;
        }
        if (type == nullptr) throw JsonError(fmt::format("container record {0} has no known class", value.TypeName));
        record = type->Write(*value.Profile, serializer);
    }
    members.emplace_back("Profile", std::move(record));
    return object;
}

UniversalProfileContainer UniversalProfileJsonConverter::Read(const Json& json, const JsonSerializer& serializer) const {
    if (!json.is_object()) throw JsonError(fmt::format("expected a container object but got {0}", json.type_name()));
    UniversalProfileContainer container;
    auto property = json.begin();
    if (property != json.end()) container.TypeName = NameOf(*property);
    // An object without members ends here too, so below this block `property` points at a real
    // member and may be advanced.
    if (container.TypeName.empty()) {
        Log::Error(this, "TypeName is null or empty");
        RejectedProfileParts::Note();
        return container;
    }
    const auto found = UniversalProfileContainer::TypesByNameMap.find(container.TypeName);
    // The container returned from here keeps its TypeName, with Profile left null.
    if (found == UniversalProfileContainer::TypesByNameMap.end() || found->second == nullptr) {
        Log::Error(this, fmt::format("No type \"{0}\" in \"TypesByNameMap\"", container.TypeName));
        RejectedProfileParts::Note();
        return container;
    }
    const ProfileRecordType& type = *found->second;
    std::shared_ptr<IProfile> record = type.CreateInstance();
    if (record == nullptr) {
        Log::Error(this, fmt::format("Cannot create object with type \"{0}\"", type.Name()));
        RejectedProfileParts::Note();
        return container;
    }
    ++property;
    if (property == json.end() || !property->is_object()) {
        throw JsonError(fmt::format("container of {0} holds no record object", container.TypeName));
    }
    type.Populate(*property, *record, serializer);
    // Attached only after Populate returns, so a throw from it lets no half-filled record out.
    container.Profile = std::move(record);
    return container;
}

Json JsonTraits<UniversalProfileContainer>::Write(const UniversalProfileContainer& value,
                                                   const JsonSerializer& serializer) {
    return SharedConverter().Write(value, serializer);
}

void JsonTraits<UniversalProfileContainer>::Read(const Json& json, UniversalProfileContainer& value,
                                                  const JsonSerializer& serializer) {
    // If Read throws, the assignment doesn't happen and `value` stays as it was.
    value = SharedConverter().Read(json, serializer);
}

}  // namespace Velto::Profile
