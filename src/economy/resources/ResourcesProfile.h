#pragma once

#include <nlohmann/ordered_map.hpp>

#include "core/models/ResourceType.h"
#include "profile/controller/IProfile.h"
#include "profile/universal/UniversalProfileContainer.h"

namespace Game::Data {

// Section "Resources". Kinds keep their order, and kinds no controller runs
// stay in the map so they are written back.
class ResourcesProfile : public Velto::Profile::IProfile {
public:
    nlohmann::ordered_map<Models::ResourceType, Velto::Profile::UniversalProfileContainer> ResourceProfilesByType;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("ResourceProfilesByType", self.ResourceProfilesByType);
    }
};

}  // namespace Game::Data
