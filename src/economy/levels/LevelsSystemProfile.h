/*
 * Stores the level alone: experience is kept as a resource, and the threshold is computed again
 * from the level.
 */
#pragma once

#include <cstdint>

#include "profile/controller/IProfile.h"

namespace Game::Data {

// Section "Levels".
class LevelsSystemProfile : public Velto::Profile::IProfile {
public:
    std::int32_t Level = 1;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("Level", self.Level);
    }
};

}  // namespace Game::Data
