#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "gameplay/guests/StageGuestsRoomController.h"
#include "gameplay/guests/views/StageGuestViewController.h"
#include "gameplay/scene/SeatSceneData.h"
#include "startup/StageGameHarness.h"

// The room's rules on the real scene (four tables of two seats), with a room
// of the test's own. The game sits in an endless boss fight whose table is
// full, so the fast kitchen's finished dish waits for this room alone.
namespace StartupTests {
namespace {

using Game::Data::StageGuestSeatModel;
using Game::Data::StageGuestTableModel;

class GuestRoom : public StageGameHarness {
protected:
    void SetUp() override {
        StageGameHarness::SetUp();
        StartWith({{"StageData.json", "wavesAmount", 0},
                   {"StageBossConfig.json", "timeToEat", 1000000.0},
                   {"StageBossConfig.json", "eatingCooldown", 1000000.0},
                   {"GameConfig.json", "maxDishesPerTable", 3},
                   {"UpgradeData.json", "startValue", 30.0, "upgrade_speed"}});
        RunSeconds(1.0);
        ASSERT_EQ(Stage().StageState(), Game::StageState::BossFight);
        _views = std::make_unique<Game::Waves::StageGuestViewController>();
        room = std::make_unique<Game::Systems::StageGuestsRoomController>(*_views);
    }
    void TearDown() override {
        // Views first: they read the dishes.
        if (_views) _views->DestroyAllViews();
        room.reset();
        _views.reset();
        StageGameHarness::TearDown();
    }

    StageGuestSeatModel& Seat(int index) const { return *room->Model().Seats[static_cast<std::size_t>(index)]; }
    const StageGuestTableModel& Table(int index) const { return *room->Model().Tables[static_cast<std::size_t>(index)]; }
    void Claim(int seatIndex) {
        StageGuestSeatModel* seat = nullptr;
        ASSERT_TRUE(room->TryClaimSeat(Seat(seatIndex).SceneData->GuestSeatAnchor->Position(), seat));
        ASSERT_EQ(seat, &Seat(seatIndex));
    }
    // Table that got the kitchen's next dish; -1 when none did.
    int PlaceDish() {
        RunSeconds(0.1);
        std::vector<std::size_t> before;
        for (const auto& table : room->Model().Tables) before.push_back(table->FreeDishes.size());
        room->TryAddDishToTable();
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (room->Model().Tables[i]->FreeDishes.size() != before[i]) return static_cast<int>(i);
        }
        return -1;
    }

    // A dish taken from a table goes with its view.
    void Drop(std::unique_ptr<Game::Dish::DishModel>& dish) {
        _views->DestroyDishView(*dish);
        dish.reset();
    }

    std::unique_ptr<Game::Systems::StageGuestsRoomController> room;

private:
    std::unique_ptr<Game::Waves::StageGuestViewController> _views;
};

TEST_F(GuestRoom, ADishGoesToAWaitingTableFirstThenToTheFirstEmptyOne) {
    ASSERT_EQ(room->Model().Tables.size(), 4u);
    Claim(3);  // a guest at the second table
    EXPECT_EQ(PlaceDish(), 1);
    // No waiting table without a dish: the first empty table.
    EXPECT_EQ(PlaceDish(), 0);
    EXPECT_EQ(PlaceDish(), 2);
    EXPECT_EQ(PlaceDish(), 3);
    // Every table holds one: the first with room, up to three each.
    EXPECT_EQ(PlaceDish(), 0);
    EXPECT_EQ(PlaceDish(), 0);
    EXPECT_EQ(PlaceDish(), 1);
    for (int i = 0; i < 5; ++i) PlaceDish();
    EXPECT_EQ(PlaceDish(), -1) << "every table full: the kitchen keeps its dish";
}

TEST_F(GuestRoom, ASeatedGuestTakesTheNewestDishOfItsTable) {
    // One dish on each table, then two more on the first.
    for (int i = 0; i < 6; ++i) PlaceDish();
    ASSERT_EQ(Table(0).FreeDishes.size(), 3u);
    const Game::Dish::DishModel* newest = Table(0).FreeDishes.back().get();
    std::unique_ptr<Game::Dish::DishModel> dish;
    ASSERT_TRUE(room->TryClaimDish(Seat(1), dish));
    EXPECT_EQ(dish.get(), newest);
    EXPECT_EQ(Table(0).FreeDishes.size(), 2u);
    Drop(dish);
    ASSERT_TRUE(room->TryClaimDish(Seat(2), dish));
    Drop(dish);
    EXPECT_FALSE(room->TryClaimDish(Seat(3), dish)) << "the second table's only dish is gone";
}

TEST_F(GuestRoom, SeatsAreClaimedNearestFirstAndReleasedOnce) {
    Claim(5);
    StageGuestSeatModel* seat = nullptr;
    // Seat 5 is taken: the nearest free one to it is another.
    ASSERT_TRUE(room->TryClaimSeat(Seat(5).SceneData->GuestSeatAnchor->Position(), seat));
    EXPECT_NE(seat, &Seat(5));
    room->ReleaseSeat(Seat(5));
    EXPECT_FALSE(Seat(5).HasGuest);
    try {
        room->ReleaseSeat(Seat(5));
        FAIL() << "a second release must raise";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Can't release seat with id 5 because its not claimed");
    }
    for (int i = 0; i < 8; ++i) room->TryClaimSeat({0, 0, 0}, seat);
    EXPECT_FALSE(room->TryClaimSeat({0, 0, 0}, seat)) << "a full room has no seat";
    EXPECT_EQ(seat, nullptr);
}

}  // namespace
}  // namespace StartupTests
