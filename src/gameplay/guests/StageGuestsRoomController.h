#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "gameplay/guests/StageGuestRoomModel.h"

namespace Game {
class BalanceModel;
}
namespace Game::Cooking {
class ICookingSystem;
}
namespace Game::Waves {
class StageGuestViewController;
class StageSceneData;
}  // namespace Game::Waves

namespace Game::Systems {

// The restaurant's tables and seats: who sits where, which table gets the
// next dish, which dish a seated guest takes.
class StageGuestsRoomController {
public:
    explicit StageGuestsRoomController(Waves::StageGuestViewController& viewController);

    // The nearest free seat; on equal distances the first in scene order.
    bool TryClaimSeat(const Engine::Vector3& guestPosition, Data::StageGuestSeatModel*& seat);
    // Throws when the seat is not claimed.
    void ReleaseSeat(Data::StageGuestSeatModel& seat);
    // The newest dish of the seat's table.
    bool TryClaimDish(const Data::StageGuestSeatModel& seat, std::unique_ptr<Dish::DishModel>& dish);

    void Update() { TryAddDishToTable(); }
    void TryAddDishToTable();
    bool TryGetTableForNewDish(Data::StageGuestTableModel*& table);
    float GetSqrDistanceToSeat(const Engine::Vector3& point, const Data::StageGuestSeatModel& seat) const;
    void ReleaseAllSeats();
    void DestroyAllDishes();

    const Data::StageGuestRoomModel& Model() const { return _model; }

private:
    BalanceModel& _balanceModel;
    Cooking::ICookingSystem& _cookingSystem;
    Waves::StageSceneData& _sceneData;
    Waves::StageGuestViewController& _viewController;
    Data::StageGuestRoomModel _model;
    std::vector<Data::StageGuestSeatModel*> _seatList;
};

}  // namespace Game::Systems
