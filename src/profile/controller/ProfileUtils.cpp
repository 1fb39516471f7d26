/*
 * Looks up, removes and renames sections of a profile document, renames fields of raw JSON, and
 * turns raw JSON into typed records. A missing section or a failed conversion is reported through
 * the log and, where there is a result, by false or null. The section helpers work on an ordered
 * map that stores its entries in a vector, so adding or removing one can move the others.
 */
#include "profile/controller/ProfileUtils.h"

#include <fmt/format.h>

#include "profile/controller/ProfileController.h"
#include "tools/log/Log.h"

namespace Velto::Profile {

using Tools::Log::Log;

bool ProfileUtils::TryConvertToProfile(const Json& jObject, const ProfileRecordType& profileType,
                                       std::shared_ptr<IProfile>& profile) {
    return TryConvertToProfile(jObject, profileType, profile, ProfileController::Instance().JsonSerializer());
}

bool ProfileUtils::TryConvertToProfile(const Json& jObject, const ProfileRecordType& profileType,
                                       std::shared_ptr<IProfile>& profile, const JsonSerializer& serializer) {
    profile = nullptr;
    try {
        std::shared_ptr<IProfile> created = profileType.CreateInstance();
        if (created == nullptr) throw JsonError("the class has no default constructor");
        profileType.Populate(jObject, *created, serializer);
        // Handed over only after Populate has finished, so a half-filled record never reaches the
        // caller.
        profile = std::move(created);
        return true;
    } catch (const std::exception& error) {
        Log::Error<ProfileUtils>(fmt::format("Converting object to profile {0} error: {1}", profileType.Name(),
                                             error.what()));
        return false;
    }
}

const ProfileSection* ProfileUtils::FindSection(const ProfileData& profileData, const std::string& profileName) {
    const auto it = profileData.Profile.find(profileName);
    if (it == profileData.Profile.end()) {
        Log::Error<ProfileUtils>("Profile data does not contain profile " + profileName);
        return nullptr;
    }
    // The pointer can go stale as soon as a section is added to or erased from the map.
    return &it->second;
}

bool ProfileUtils::IsProfileExist(const ProfileData& profileData, const std::string& profileName) {
    return profileData.Profile.find(profileName) != profileData.Profile.end();
}

void ProfileUtils::RemoveProfile(ProfileData& profileData, const std::string& profileName) {
    if (profileData.Profile.erase(profileName) == 0) {
        Log::Error<ProfileUtils>("Remove error. No profile with name " + profileName);
    }
}

void ProfileUtils::RenameProfile(ProfileData& profileData, const std::string& currentName,
                                 const std::string& newName) {
    const auto it = profileData.Profile.find(currentName);
    if (it == profileData.Profile.end()) {
        Log::Error<ProfileUtils>("Rename error. No profile with name " + currentName);
        return;
    }
    // Without this return, the erase and re-insert below would move the section to the end.
    if (currentName == newName) return;
    ProfileSection section = std::move(it->second);
    profileData.Profile.erase(currentName);
    // A new name is appended, while an existing one has its content replaced in place: with A, B,
    // C, renaming A to D gives B, C, D, and renaming A to C gives B, C with A's content in C.
    profileData.Profile[newName] = std::move(section);
}

void ProfileUtils::RenameField(Json& jObject, const std::string& currentName, const std::string& newName) {
    if (!jObject.is_object()) return;
    const auto it = jObject.find(currentName);
    if (it == jObject.end()) return;
    if (currentName != newName) {
        // Taken out first because erase destroys the element. A field already called newName is
        // overwritten.
        Json value = std::move(*it);
        jObject.erase(currentName);
        jObject[newName] = std::move(value);
    }
    Log::Info<ProfileUtils>("Field renamed from " + currentName + " to " + newName);
}

}  // namespace Velto::Profile
