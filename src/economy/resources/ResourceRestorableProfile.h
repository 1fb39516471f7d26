#pragma once

#include "economy/resources/ResourceProfile.h"

namespace Game::Data {

// A restorable resource also keeps its countdown, so it continues where it
// stopped at the next start.
class ResourceRestorableProfile : public ResourceProfile {
public:
    // Seconds left until the next restoration.
    float TimeLeft = 0.0f;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        ResourceProfile::VisitFields(self, visit);
        visit("TimeLeft", self.TimeLeft);
    }
};

}  // namespace Game::Data
