#pragma once

#include <cstdint>

#include "gameplay/boss/StageBossResult.h"
#include "gameplay/stage/StageProfile.h"
#include "profile/controller/IProfile.h"

namespace Game::Data {

// Section "Stage".
class StageSystemProfile : public Velto::Profile::IProfile {
public:
    // Grows by one with each boss victory; never capped.
    std::int32_t StageIndex = 0;
    // Guests finished since the current stage began.
    std::int32_t DefeatedGuestsCount = 0;
    Data::StageProfile StageProfile;
    Systems::Stage::Boss::StageBossResult LastBossResult = Systems::Stage::Boss::StageBossResult::Victory;

    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor& visit) {
        visit("StageIndex", self.StageIndex);
        visit("DefeatedGuestsCount", self.DefeatedGuestsCount);
        visit("StageProfile", self.StageProfile);
        visit("LastBossResult", self.LastBossResult);
    }
};

}  // namespace Game::Data
