/*
 * Lets a manager be built only while a ConstructionPermit has set the shared
 * _constructionPermitted flag. The base constructor checks the flag and then uses it up, so a
 * prohibited construction fails before the derived class's own members are built.
 * ConstructedClassName serves only the error text.
 */
#include "profile/controller/ProfileManager.h"

#include <stdexcept>

namespace Velto::Profile {

ProfileManager<void>::ProfileManager(std::string profileName, Velto::Tools::SourceLocation caller)
    : _profileName(std::move(profileName)) {
    if (!_constructionPermitted) {
        std::string name = ConstructedClassName(caller.function_name());
        if (name.empty()) name = "ProfileManager";
        throw std::logic_error(fmt::format(
            "Creating an instance of {0} is prohibited. Use ProfileController.CreateProfileManager() instead.", name));
    }
    // One permit, one manager: a manager built inside another's constructor needs its own.
    _constructionPermitted = false;
}

// Empty by default, so a manager overrides only the hooks it needs.
void ProfileManager<void>::OnPrepareProfile(Json&) {}
void ProfileManager<void>::OnStart() {}
void ProfileManager<void>::OnReset() {}

// "Game::ResourcesSystem::ResourcesSystem()" -> "ResourcesSystem"; empty when the
// caller is not a constructor.
std::string ProfileManager<void>::ConstructedClassName(std::string_view functionName) {
    std::string_view name = functionName.substr(0, functionName.find('('));
    const auto space = name.rfind(' ');
    if (space != std::string_view::npos) name = name.substr(space + 1);
    const auto last = name.rfind("::");
    if (last == std::string_view::npos) return {};
    const std::string_view method = name.substr(last + 2);
    std::string_view owner = name.substr(0, last);
    const auto ownerStart = owner.rfind("::");
    if (ownerStart != std::string_view::npos) owner = owner.substr(ownerStart + 2);
    // Template arguments appear in the owner but not in the constructor's name: "Box<int>::Box"
    // compares "Box" with "Box" and returns "Box<int>", while "Loader::Load" compares unequal and
    // returns empty.
    const std::string_view ownerBase = owner.substr(0, owner.find('<'));
    if (ownerBase != method) return {};
    return std::string(owner);
}

}  // namespace Velto::Profile
