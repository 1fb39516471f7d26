#pragma once

#include <memory>
#include <vector>

#include "gameplay/guests/StageGuestSeatModel.h"
#include "gameplay/guests/StageGuestTableModel.h"

namespace Game::Data {

// The room's tables and seats in scene order (table by table, seat by seat);
// every walk over them follows that order.
struct StageGuestRoomModel {
    std::vector<std::unique_ptr<StageGuestTableModel>> Tables;
    std::vector<std::unique_ptr<StageGuestSeatModel>> Seats;

    StageGuestTableModel* FindTable(int tableId) const {
        for (const auto& table : Tables) {
            if (table->TableId == tableId) return table.get();
        }
        return nullptr;
    }
};

}  // namespace Game::Data
