/*
 * Builds the room's tables and seats from the scene once, then serves guests and the kitchen from
 * that model. Each Update tries to bring one cooked dish to a table. Guests claim a seat, take
 * dishes from its table and later release it; HasGuest is the shared mark that seat claims and
 * table choice both read. A dish's ownership passes from the cooking system to the table and then
 * to the guest by moving its pointer.
 */
#include "gameplay/guests/StageGuestsRoomController.h"

#include <stdexcept>

#include <fmt/format.h>

#include "balance/BalanceModel.h"
#include "balance/models/GameConfig.h"
#include "core/services/SL.h"
#include "engine/platform/Random.h"
#include "engine/scene/Transform.h"
#include "gameplay/cooking/ICookingSystem.h"
#include "gameplay/guests/views/StageGuestViewController.h"
#include "gameplay/scene/SeatSceneData.h"
#include "gameplay/scene/StageSceneData.h"
#include "gameplay/scene/TableSceneData.h"

namespace Game::Systems {

using Data::StageGuestSeatModel;
using Data::StageGuestTableModel;

StageGuestsRoomController::StageGuestsRoomController(Waves::StageGuestViewController& viewController)
    : _balanceModel(Services::SL::Resolve<BalanceModel>()),
      _cookingSystem(Services::SL::Resolve<Cooking::ICookingSystem>()),
      _sceneData(Services::SL::Resolve<Waves::StageSceneData>()),
      _viewController(viewController) {
    // Null tables and seats are skipped, so positions in the model may differ from the scene's;
    // lookups go by TableId instead.
    for (const Waves::TableSceneData* table : _sceneData.Guests.Tables) {
        if (table == nullptr) continue;
        _model.Tables.push_back(std::make_unique<StageGuestTableModel>(table->TableId));
        _model.Tables.back()->FreeDishes.reserve(8);
        for (const Waves::SeatSceneData* seat : table->Seats) {
            if (seat == nullptr) continue;
            _model.Seats.push_back(std::make_unique<StageGuestSeatModel>(seat->SeatId, table->TableId, *seat));
        }
    }
    // A seat enters this scratch list at most once per pass, so the capacity spares reallocations
    // during updates.
    _seatList.reserve(_model.Seats.size());
}

bool StageGuestsRoomController::TryClaimSeat(const Engine::Vector3& guestPosition, StageGuestSeatModel*& seat) {
    seat = nullptr;
    float best = 0.0f;
    for (const auto& candidate : _model.Seats) {
        if (candidate->HasGuest) continue;
        const float distance = GetSqrDistanceToSeat(guestPosition, *candidate);
        // The null test admits the first free seat at whatever distance. The strict comparison
        // then keeps the earlier seat on a tie: squared distances 9, 4, 4 pick the second seat.
        if (seat == nullptr || distance < best) {
            seat = candidate.get();
            best = distance;
        }
    }
    if (seat == nullptr) return false;
    seat->HasGuest = true;
    return true;
}

void StageGuestsRoomController::ReleaseSeat(StageGuestSeatModel& seat) {
    if (!seat.HasGuest) {
        throw std::logic_error(fmt::format("Can't release seat with id {0} because its not claimed", seat.SeatId));
    }
    seat.HasGuest = false;
}

bool StageGuestsRoomController::TryClaimDish(const StageGuestSeatModel& seat, std::unique_ptr<Dish::DishModel>& dish) {
    StageGuestTableModel* table = _model.FindTable(seat.TableId);
    if (table == nullptr || table->FreeDishes.empty()) return false;
    // The pointer is moved out first, so the pop only drops an empty one. When the table has
    // nothing to give, the caller's dish is left untouched.
    dish = std::move(table->FreeDishes.back());
    table->FreeDishes.pop_back();
    return true;
}

void StageGuestsRoomController::TryAddDishToTable() {
    StageGuestTableModel* table = nullptr;
    // The table is chosen before a dish is claimed, because a claimed dish with nowhere to go
    // would be destroyed with the local pointer.
    if (!TryGetTableForNewDish(table)) return;
    std::unique_ptr<Dish::DishModel> dish;
    if (!_cookingSystem.TryClaimDish(dish)) return;
    // Read before the push, so it is the new dish's zero-based place: a table already holding two
    // dishes gives 2.
    const int indexInTable = static_cast<int>(table->FreeDishes.size());
    table->FreeDishes.push_back(std::move(dish));
    _viewController.CreateDishView(*table->FreeDishes.back(), table->TableId, indexInTable);
}

// Searches in three passes of falling need: a dishless table with a claimed seat, then any empty
// table, then the first table below the limit. The first pass picks at random among seats, the
// others follow scene order. With nobody seated, a limit of 3 and tables holding 3, 1 and 2
// dishes, the second table is chosen.
bool StageGuestsRoomController::TryGetTableForNewDish(StageGuestTableModel*& table) {
    // A table with two waiting seats is twice as likely.
    _seatList.clear();
    for (const auto& seat : _model.Seats) {
        if (!seat->HasGuest) continue;
        const StageGuestTableModel* seatTable = _model.FindTable(seat->TableId);
        if (seatTable != nullptr && seatTable->FreeDishes.empty()) _seatList.push_back(seat.get());
    }
    if (!_seatList.empty()) {
        const int last = static_cast<int>(_seatList.size()) - 1;
        // This lookup cannot yield null, since a seat was listed only after its table had been
        // found.
        table = _model.FindTable(_seatList[static_cast<std::size_t>(Engine::Random::Range(0, last))]->TableId);
        return true;
    }
    for (const auto& candidate : _model.Tables) {
        if (candidate->FreeDishes.empty()) {
            table = candidate.get();
            return true;
        }
    }
    // With no config the limit is 0 and the last pass finds nothing, though empty tables have
    // already been served above.
    const int maxDishes = _balanceModel.GameConfig != nullptr ? _balanceModel.GameConfig->MaxDishesPerTable : 0;
    for (const auto& candidate : _model.Tables) {
        if (static_cast<int>(candidate->FreeDishes.size()) < maxDishes) {
            table = candidate.get();
            return true;
        }
    }
    table = nullptr;
    return false;
}

float StageGuestsRoomController::GetSqrDistanceToSeat(const Engine::Vector3& point, const StageGuestSeatModel& seat) const {
    const Engine::Transform* anchor = seat.SceneData->GuestSeatAnchor;
    const Engine::Vector3 seatPosition = anchor != nullptr ? anchor->Position() : Engine::Vector3::Zero();
    // The squared length orders seats just as the true distance would, without a square root.
    return (seatPosition - point).SqrMagnitude();
}

void StageGuestsRoomController::ReleaseAllSeats() {
    // Guests that still point at a seat keep that pointer, and calling ReleaseSeat for it
    // afterwards throws unless it has been claimed again.
    for (const auto& seat : _model.Seats) seat->HasGuest = false;
}

void StageGuestsRoomController::DestroyAllDishes() {
    // Dishes already taken by guests are no longer in these lists and survive.
    for (const auto& table : _model.Tables) table->FreeDishes.clear();
}

}  // namespace Game::Systems
