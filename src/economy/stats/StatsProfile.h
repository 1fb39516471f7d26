#pragma once

#include <vector>

#include "economy/stats/StatProfile.h"
#include "profile/controller/IProfile.h"

namespace Game::Data {

// Section "Stats": one entry per stat that was ever added to or read.
class StatsProfile : public Velto::Profile::IProfile {
public:
    std::vector<StatProfile> StatProfiles;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("StatProfiles", self.StatProfiles);
    }
};

}  // namespace Game::Data
