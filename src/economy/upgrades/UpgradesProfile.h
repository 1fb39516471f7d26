/*
 * Holds the list of upgrade tracks, which UpgradesSystem finds by index, and hands it to a visitor
 * under one field name.
 */
#pragma once

#include <vector>

#include "economy/upgrades/UpgradeProfile.h"
#include "profile/controller/IProfile.h"

namespace Game::Data {

// Section "Upgrades".
class UpgradesProfile : public Velto::Profile::IProfile {
public:
    std::vector<UpgradeProfile> UpgradeProfiles;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("UpgradeProfiles", self.UpgradeProfiles);
    }
};

}  // namespace Game::Data
