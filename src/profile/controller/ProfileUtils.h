/*
 * Declares stateless helpers that work on a document or raw section passed in by the caller.
 * GetOrCreateProfile ties them together: it finds the section, returns its record if it has one,
 * and otherwise converts the raw JSON through ProfileController's serializer.
 */
#pragma once

#include <memory>
#include <string>

#include "profile/controller/IProfile.h"
#include "profile/controller/ProfileData.h"
#include "profile/controller/ProfileRecordType.h"
#include "profile/json/Json.h"
#include "profile/json/JsonSerializer.h"

namespace Velto::Profile {

// Helpers over profile documents and raw sections.
class ProfileUtils {
public:
    // Converts a raw section with ProfileController's serializer.
    static bool TryConvertToProfile(const Json& jObject, const ProfileRecordType& profileType,
                                    std::shared_ptr<IProfile>& profile);
    // On failure `profile` is null, even if it held a record before the call.
    static bool TryConvertToProfile(const Json& jObject, const ProfileRecordType& profileType,
                                    std::shared_ptr<IProfile>& profile, const JsonSerializer& serializer);

    // The section as a T; a raw section is converted but not stored back. Never creates a section.
    template <class T>
    static std::shared_ptr<T> GetOrCreateProfile(const ProfileData& profileData, const std::string& profileName);

    // Logs nothing when the section is absent, unlike FindSection.
    static bool IsProfileExist(const ProfileData& profileData, const std::string& profileName);
    static void RemoveProfile(ProfileData& profileData, const std::string& profileName);
    static void RenameProfile(ProfileData& profileData, const std::string& currentName, const std::string& newName);
    // A value that isn't an object, or lacks the field, is left alone without a log entry.
    static void RenameField(Json& jObject, const std::string& currentName, const std::string& newName);

private:
    static const ProfileSection* FindSection(const ProfileData& profileData, const std::string& profileName);
};

template <class T>
std::shared_ptr<T> ProfileUtils::GetOrCreateProfile(const ProfileData& profileData, const std::string& profileName) {
    const ProfileSection* section = FindSection(profileData, profileName);
    if (section == nullptr) return nullptr;
    // Gives null when the record is of a class that isn't a T.
    if (!section->IsRaw()) return std::dynamic_pointer_cast<T>(section->Record());
    if (!section->Raw().is_object()) return nullptr;
    std::shared_ptr<IProfile> converted;
    // The result can be ignored: on failure `converted` is null and so is the cast below. Each
    // call on a raw section makes a new record, so changes to it don't reach the document.
    TryConvertToProfile(section->Raw(), ProfileRecordType::Of<T>(), converted);
    return std::dynamic_pointer_cast<T>(converted);
}

}  // namespace Velto::Profile
