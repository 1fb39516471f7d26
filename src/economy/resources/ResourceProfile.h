#pragma once

#include <cstdint>

#include "core/models/ResourceType.h"
#include "profile/controller/IProfile.h"

namespace Game::Data {

// The stored amount of a standard resource (container name "ResourceProfile").
class ResourceProfile : public Velto::Profile::IProfile {
public:
    Models::ResourceType ResourceType = Models::ResourceType::Unknown;
    std::int32_t ResourceAmount = 0;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("ResourceType", self.ResourceType);
        visit("ResourceAmount", self.ResourceAmount);
    }
};

}  // namespace Game::Data
