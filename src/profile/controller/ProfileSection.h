#pragma once

#include <memory>
#include <string>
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
    // `sourceText` is the compact text `raw` was read from; it is written back as it was.
    ProfileSection(Json raw, std::string sourceText) : _raw(std::move(raw)), _sourceText(std::move(sourceText)) {}
    // `type` is used for writing when the record's own class was never registered.
    ProfileSection(std::shared_ptr<IProfile> record, const ProfileRecordType* type)
        : _record(std::move(record)), _type(type) {}

    bool IsRaw() const { return _record == nullptr; }
    // Changing the raw value drops the source text it was read from.
    Json& Raw() {
        _sourceText.clear();
        return _raw;
    }
    const Json& Raw() const { return _raw; }
    // The compact text an untouched raw section was read from; empty otherwise.
    const std::string& SourceText() const { return _sourceText; }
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
    std::string _sourceText;
    std::shared_ptr<IProfile> _record;
    const ProfileRecordType* _type = nullptr;
};

}  // namespace Velto::Profile
