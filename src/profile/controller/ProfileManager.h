#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include <fmt/format.h>

#include "profile/controller/IProfile.h"
#include "profile/json/JsonFwd.h"
#include "tools/utils/SourceLocation.h"
#include "tools/log/Log.h"
#include "tools/log/TypeName.h"

namespace Velto::Profile {

class ProfileController;
class ProfileRecordType;

// ProfileManager<> is the untyped base every manager shares;
// ProfileManager<TProfile> owns one section typed as TProfile.
template <class TProfile = void>
class ProfileManager;

// Owner of one named section of the profile. Managers are made only by
// ProfileController::CreateProfileManager<T>(); any other construction throws.
template <>
class ProfileManager<void> {
public:
    virtual ~ProfileManager() = default;
    ProfileManager(const ProfileManager&) = delete;
    ProfileManager& operator=(const ProfileManager&) = delete;

    const std::string& ProfileName() const { return _profileName; }

    // The class of the section's record. Set by the controller that made the
    // manager, so the record's JSON code is compiled where managers are made,
    // not in every file that sees a manager's class.
    const ProfileRecordType& ProfileType() const { return *_profileType; }
    virtual void ApplyProfile(std::shared_ptr<IProfile> profile) = 0;
    virtual std::shared_ptr<IProfile> CreateAndApplyDefaultProfile() = 0;

    void PrepareProfile(Json& jObject) { OnPrepareProfile(jObject); }
    void Start() { OnStart(); }
    void Reset() { OnReset(); }

    // Allows exactly one manager construction while it lives.
    class ConstructionPermit {
        friend class ProfileController;
        ConstructionPermit() { _constructionPermitted = true; }

    public:
        ~ConstructionPermit() { _constructionPermitted = false; }
        ConstructionPermit(const ConstructionPermit&) = delete;
        ConstructionPermit& operator=(const ConstructionPermit&) = delete;
    };

protected:
    // `caller` names the derived class in the error of a prohibited construction.
    explicit ProfileManager(std::string profileName,
                            Velto::Tools::SourceLocation caller = Velto::Tools::SourceLocation::current());

    virtual void OnProfileSet() = 0;
    // The raw section before it is converted: the place for field migrations.
    virtual void OnPrepareProfile(Json& jObject);
    virtual void OnStart();
    virtual void OnReset();

private:
    friend class ProfileController;

    static std::string ConstructedClassName(std::string_view functionName);

    static inline bool _constructionPermitted = false;
    std::string _profileName;
    const ProfileRecordType* _profileType = nullptr;
};

template <class TProfile>
class ProfileManager : public ProfileManager<> {
public:
    using Record = TProfile;

    // The applied record; empty until a profile was applied.
    const std::shared_ptr<TProfile>& Profile() const { return _profile; }

    void ApplyProfile(std::shared_ptr<IProfile> profile) override {
        auto typed = std::dynamic_pointer_cast<TProfile>(profile);
        if (typed == nullptr) {
            const std::string actual = profile ? Tools::Log::TypeName::Short(typeid(*profile)) : "null";
            Tools::Log::Log::Error(this, fmt::format("The profile but must be {0} but got {1}",
                                                     Tools::Log::TypeName::Short(typeid(TProfile)), actual));
            return;
        }
        _profile = std::move(typed);
        OnProfileSet();
    }

    std::shared_ptr<IProfile> CreateAndApplyDefaultProfile() override {
        std::shared_ptr<IProfile> profile = CreateDefaultProfile();
        ApplyProfile(profile);
        return profile;
    }

protected:
    explicit ProfileManager(std::string profileName, Velto::Tools::SourceLocation caller = Velto::Tools::SourceLocation::current())
        : ProfileManager<>(std::move(profileName), caller) {}

    virtual std::shared_ptr<TProfile> CreateDefaultProfile() = 0;

private:
    std::shared_ptr<TProfile> _profile;
};

}  // namespace Velto::Profile
