#pragma once

#include <memory>
#include <utility>

#include "profile/controller/IProfile.h"
#include "profile/controller/ProfileRecordType.h"
#include "profile/json/Json.h"

namespace Velto::Profile {

// One named section of the profile: the raw JSON read from the file until a
// manager claims it, then that manager's typed record.
class ProfileSection {
public:
    ProfileSection() = default;
    explicit ProfileSection(Json raw) : _raw(std::move(raw)) {}
    // `type` is used for writing when the record's own class was never registered.
    ProfileSection(std::shared_ptr<IProfile> record, const ProfileRecordType* type)
        : _record(std::move(record)), _type(type) {}

    bool IsRaw() const { return _record == nullptr; }
    Json& Raw() { return _raw; }
    const Json& Raw() const { return _raw; }
    const std::shared_ptr<IProfile>& Record() const { return _record; }

    // The section as it is written: raw JSON unchanged, a record by its run-time class.
    Json ToJson(const JsonSerializer& serializer) const {
        if (IsRaw()) return _raw;
        const ProfileRecordType* type = ProfileRecordType::FindFor(*_record);
        if (type == nullptr) type = _type;
        if (type == nullptr) throw JsonError("profile record of an unregistered class");
        return type->Write(*_record, serializer);
    }

private:
    Json _raw;
    std::shared_ptr<IProfile> _record;
    const ProfileRecordType* _type = nullptr;
};

}  // namespace Velto::Profile
