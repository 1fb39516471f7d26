/*
 * Owns the guests through unique pointers, so erasing an entry destroys that guest's model.
 */
#pragma once

#include <memory>
#include <vector>

#include "gameplay/guests/StageGuestModel.h"

namespace Game::Data {

struct StageGuestListModel {
    // In spawn order.
    std::vector<std::unique_ptr<StageGuestModel>> Guests;
    float TimeLeftForNextGuest = 0.0f;
};

}  // namespace Game::Data
