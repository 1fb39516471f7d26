/*
 * Checks the stage scene on two levels. DeclareFields names the single references and lists that
 * must be filled, while FindLayoutProblems compares tables, seats, stations and props with each
 * other and collects a line for each broken rule instead of stopping at the first.
 */
#include "gameplay/scene/StageSceneData.h"

#include <set>

#include <fmt/format.h>

#include "gameplay/scene/SeatSceneData.h"
#include "gameplay/scene/TableSceneData.h"

namespace Game::Waves {

void StageSceneData::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("Guests.Tables", !Guests.Tables.empty());
    fields.Add("Guests.Spawns", !Guests.Spawns.empty());
    fields.Add("Guests.Environment", Guests.Environment);
    fields.Add("Boss.DishesAnchor", Boss.DishesAnchor);
    fields.Add("Boss.BossAnchor", Boss.BossAnchor);
    fields.Add("Boss.EatingDishAnchor", Boss.EatingDishAnchor);
    fields.Add("Boss.Environment", Boss.Environment);
    fields.Add("Chef.ChefViewModel", Chef.ChefViewModel);
    fields.Add("Chef.ChefView", Chef.ChefView);
}

std::vector<std::string> StageSceneData::FindLayoutProblems() const {
    std::vector<std::string> problems;
    std::set<int> seatIds;
    for (std::size_t i = 0; i < Guests.Tables.size(); ++i) {
        // Table and seat pointers are followed without a test, so the lists must hold no null
        // entries.
        const TableSceneData* table = Guests.Tables[i];
        // Table 2 with TableId 3 gives "TableId is 3, expected 2"; the format string uses the
        // index twice.
        if (table->TableId != static_cast<int>(i)) {
            problems.push_back(fmt::format("Guests.Tables[{0}]: TableId is {1}, expected {0}", i, table->TableId));
        }
        for (const SeatSceneData* seat : table->Seats) {
            // The set outlives the table loop, so a repeat in another table is found too. Three
            // seats with the same id give two lines.
            if (!seatIds.insert(seat->SeatId).second) {
                problems.push_back(fmt::format("Guests.Tables[{0}]: SeatId {1} is used twice", i, seat->SeatId));
            }
            if (seat->GuestWaypoints.empty()) {
                problems.push_back(fmt::format("Guests.Tables[{0}]: seat {1} has no GuestWaypoints", i, seat->SeatId));
            }
        }
    }
    std::set<Models::ChefInteractiveType> stations;
    for (const auto& spot : Chef.SpotList) stations.insert(spot.AttackId);
    // Counts distinct stations, not spots: two spots that are both Knife leave one entry and are
    // reported.
    if (stations.size() < 2) {
        problems.push_back("Chef.SpotList: the chef needs at least two distinct stations");
    }
    std::set<Models::ChefInteractiveType> props;
    for (std::size_t i = 0; i < Chef.StuffList.size(); ++i) {
        if (!props.insert(Chef.StuffList[i].ChefActionId).second) {
            problems.push_back(fmt::format("Chef.StuffList[{0}]: a second prop for station {1}", i,
                                           Models::ToString(Chef.StuffList[i].ChefActionId)));
        }
    }
    return problems;
}

}  // namespace Game::Waves
