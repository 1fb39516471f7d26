#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/assets/IAssetsProvider.h"
#include "engine/loop/FrameLoop.h"
#include "gameplay/guests/StageGuestController.h"
#include "gameplay/guests/states/GuestWaitingSeatState.h"
#include "startup/StageGameHarness.h"
#include "support/CaseName.h"

namespace Game::Data {
void PrintTo(StageGuestStateType state, std::ostream* os) { *os << ToString(state); }
}  // namespace Game::Data

namespace StartupTests {
namespace {

using Game::Data::StageGuestModel;
using Game::Data::StageGuestStateType;
using Game::Systems::Stage::Guests::StateMachine::States::GuestWaitingSeatState;

class StageGameplay : public StageGameHarness {
protected:
    static const Game::Waves::StageGuestController& Guests() { return Stage().GuestsController(); }

    static int TakenSeats() {
        int taken = 0;
        for (const auto& seat : Guests().RoomController().Model().Seats) taken += seat->HasGuest ? 1 : 0;
        return taken;
    }
    static int QueuedGuests() {
        int queued = 0;
        for (const auto& queue : Guests().QueueProvider().Queues()) queued += queue->Count();
        return queued;
    }
    static int DishesOnTables() {
        int dishes = 0;
        for (const auto& table : Guests().RoomController().Model().Tables) dishes += static_cast<int>(table->FreeDishes.size());
        return dishes;
    }
};

// Guests arrive fast and never finish: every seat and every queue place fills.
TEST_F(StageGameplay, AFullRoomFillsEverySeatAndQueuePlaceThenStopsSpawning) {
    StartWith({{"StageData.json", "spawnDelay", 0.05},
               {"StageData.json", "foesPerWaveAmount", 1000},
               {"StageGuestConfig.json", "healthDefault", 1000000}});
    RunSeconds(40.0);
    const int seats = static_cast<int>(Guests().RoomController().Model().Seats.size());
    const auto& queues = Guests().QueueProvider().Queues();
    ASSERT_GT(seats, 0);
    ASSERT_GT(queues.size(), 0u);
    EXPECT_EQ(TakenSeats(), seats);
    for (const auto& queue : queues) EXPECT_EQ(queue->Count(), queue->MaxCount());
    const std::size_t present = Guests().ListModel().Guests.size();
    EXPECT_EQ(present, static_cast<std::size_t>(seats + QueuedGuests()));

    // Places in each queue are 0 to Count - 1, one guest each.
    std::map<const void*, std::set<int>> places;
    for (const auto& guest : Guests().ListModel().Guests) {
        const auto* machine = Guests().FindMachine(*guest);
        ASSERT_NE(machine, nullptr);
        if (const auto* waiting = dynamic_cast<const GuestWaitingSeatState*>(machine->CurrentState())) {
            places[waiting->Queue()].insert(waiting->Place());
        }
    }
    for (const auto& queue : queues) {
        std::set<int> expected;
        for (int i = 0; i < queue->Count(); ++i) expected.insert(i);
        EXPECT_EQ(places[queue.get()], expected);
    }
    RunSeconds(5.0);
    EXPECT_EQ(Guests().ListModel().Guests.size(), present) << "no room, no new guest";
}

// One guest's life, frame by frame, until it is removed.
TEST_F(StageGameplay, EachGuestStateHandsOverToTheNextInOrder) {
    StartWith({});
    ASSERT_TRUE(RunUntil([] { return !Guests().ListModel().Guests.empty(); }, 5.0));
    const StageGuestModel* guest = Guests().ListModel().Guests.front().get();
    const auto present = [guest] {
        for (const auto& other : Guests().ListModel().Guests) {
            if (other.get() == guest) return true;
        }
        return false;
    };
    const int maxHealth = guest->MaxHealth;
    // Its machine starts in WaitingSeat; an empty room may seat it in the frame it came.
    std::vector<StageGuestStateType> states{StageGuestStateType::WaitingSeat};
    bool seatedWhenLeavingQueue = false;
    bool seatFreeWhenLeaving = false;
    int paidWhenLeaving = -1;
    const auto observe = [&] {
        if (guest->StateType == states.back()) return;
        if (states.back() == StageGuestStateType::WaitingSeat) seatedWhenLeavingQueue = guest->Seat != nullptr;
        states.push_back(guest->StateType);
        if (guest->StateType == StageGuestStateType::MovingOut) {
            seatFreeWhenLeaving = guest->Seat == nullptr;
            paidWhenLeaving = Guests().RewardController().PaidGuestsCount();
        }
    };
    const int defeated = Stage().Profile()->DefeatedGuestsCount;
    observe();
    for (int frame = 0; frame < 60 * 120 && present(); ++frame) {
        RunFrame();
        if (present()) observe();
    }
    ASSERT_FALSE(present()) << "the guest was removed";
    EXPECT_EQ(Stage().Profile()->DefeatedGuestsCount, defeated + 1);
    EXPECT_TRUE(seatedWhenLeavingQueue);
    EXPECT_TRUE(seatFreeWhenLeaving);
    EXPECT_EQ(paidWhenLeaving, 1) << "paid on leaving the table, before the seat was freed";

    ASSERT_GE(states.size(), 6u);
    const std::vector<StageGuestStateType> walkIn{StageGuestStateType::WaitingSeat, StageGuestStateType::MovingIn,
                                                  StageGuestStateType::SittingDown};
    EXPECT_EQ(std::vector<StageGuestStateType>(states.begin(), states.begin() + 3), walkIn);
    EXPECT_EQ(states.back(), StageGuestStateType::MovingOut);
    int dishes = 0;
    for (std::size_t i = 3; i + 1 < states.size(); i += 2) {
        EXPECT_EQ(states[i], StageGuestStateType::WaitingDish) << i;
        EXPECT_EQ(states[i + 1], StageGuestStateType::EatingDish) << i;
        ++dishes;
    }
    // The default chef deals 10 a dish, 15 on a critical hit.
    EXPECT_GE(dishes, (maxHealth + 14) / 15);
    EXPECT_LE(dishes, (maxHealth + 9) / 10);
}

// The boss fight starts while guests are in every phase: the room is cleared at once.
TEST_F(StageGameplay, BossStartClearsTheRoomWithoutCountingFoes) {
    StartWith({{"StageData.json", "spawnDelay", 0.3},
               {"StageData.json", "wavesAmount", 1},
               {"StageData.json", "foesPerWaveAmount", 12},
               {"StageBossConfig.json", "healthDefault", 1000000}});
    std::set<StageGuestStateType> seen;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& guest : Guests().ListModel().Guests) seen.insert(guest->StateType);
            return Stage().StageState() == Game::StageState::BossFight;
        },
        300.0));
    EXPECT_GE(seen.size(), 5u) << "guests were seen in most phases";
    EXPECT_TRUE(Guests().ListModel().Guests.empty());
    EXPECT_EQ(TakenSeats(), 0);
    EXPECT_EQ(QueuedGuests(), 0);
    EXPECT_EQ(DishesOnTables(), 0);
    EXPECT_EQ(Stage().Profile()->DefeatedGuestsCount, 12);
}

// A profile saved in the one frame between a victory and the next stage
// resumes at the next stage, not before the beaten boss.
TEST_F(StageGameplay, SaveWhileTheNextStageLoadsResumesAtTheNextStage) {
    StartWith({{"StageData.json", "wavesAmount", 1},
               {"StageData.json", "foesPerWaveAmount", 1},
               {"StageBossConfig.json", "healthDefault", 1}});
    ASSERT_TRUE(RunUntil([] { return Stage().StageState() == Game::StageState::NextWaveLoading; }, 60.0));
    Engine::FrameLoop::DeliverPause(true);
    const auto saved = nlohmann::json::parse(TestSupport::ReadFile(DataDir() + "/profile/profile.json"));
    const auto& stage = saved.at("Profile").at("Stage");
    EXPECT_EQ(stage.at("StageIndex").get<int>(), 1);
    EXPECT_EQ(stage.at("StageProfile").at("WaveIndex").get<int>(), 0);
    EXPECT_EQ(stage.at("DefeatedGuestsCount").get<int>(), 0);
    RunFrame();
    RunFrame();
    EXPECT_EQ(Stage().StageState(), Game::StageState::Guests);
    EXPECT_EQ(Stage().StageIndex(), 1);
}

// The next stage's assets cannot be loaded again: the stage moves on anyway.
TEST_F(StageGameplay, UnloadableNextStageAssetsStillActivateTheNextStage) {
    StartWith({{"StageData.json", "wavesAmount", 1},
               {"StageData.json", "foesPerWaveAmount", 1},
               {"StageBossConfig.json", "healthDefault", 30},
               {"StageBossConfig.json", "eatingCooldown", 3.0}});
    ASSERT_TRUE(RunUntil([] { return Stage().StageState() == Game::StageState::BossFight; }, 60.0));
    // Unload the boss template and take its file away: the reload fails.
    Game::Services::SL::Resolve<Game::Assets::IAssetsProvider>().ReleaseAssets({"Views.Boss"});
    std::filesystem::remove(ContentDir() + "/assets/templates/views/Boss.json");
    ASSERT_TRUE(RunUntil([] { return Stage().StageIndex() == 1 && Stage().StageState() == Game::StageState::Guests; },
                         60.0))
        << AllLines();
    EXPECT_GE(IndexOf("templates/views/Boss.json: cannot be read"), 0) << AllLines();
}

}  // namespace
}  // namespace StartupTests

namespace StartupTests {
namespace {

struct ChefDamageCase {
    const char* name;
    std::vector<StageGameHarness::Patch> patches;
    // The waiting party's hits in the log, from the frame it began to wait.
    std::string hitLine;
    std::vector<double> expectedSeconds;
};

void PrintTo(const ChefDamageCase& c, std::ostream* os) { *os << c.name; }

class ChefDamageInPlay : public StageGameHarness, public testing::WithParamInterface<ChefDamageCase> {
protected:
    // Frame in which the waiting began: the boss fight, the first guest's
    // table, or the arrival of the guest that finds no free seat.
    long long WaitingStart(const std::string& name) {
        const auto& guests = Stage().GuestsController();
        // With no wave to play, the fight starts in the stage's first frame.
        if (name == "Boss") return firstFightFrame;
        if (name == "Table") {
            return RunUntil([&] {
                return !guests.ListModel().Guests.empty() &&
                       guests.ListModel().Guests.front()->StateType == StageGuestStateType::WaitingDish;
            }, 60.0) ? Now() : -1;
        }
        const std::size_t seats = guests.RoomController().Model().Seats.size();
        return RunUntil([&] { return guests.ListModel().Guests.size() > seats; }, 120.0) ? Now() : -1;
    }
    static long long Now() { return static_cast<long long>(Engine::Time::FrameCount()); }
};

TEST_P(ChefDamageInPlay, HitsFirstAfterTheFirstDelayThenEveryNextDelay) {
    const ChefDamageCase& c = GetParam();
    StartWith(c.patches);
    const long long start = WaitingStart(c.name);
    ASSERT_GE(start, 0);
    const std::size_t from = lines.size();
    RunSeconds(c.expectedSeconds.back() + 0.5);
    std::vector<double> hits;
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].text.find(c.hitLine) != std::string::npos) hits.push_back((lines[i].frame - start) / 60.0);
    }
    ASSERT_EQ(hits.size(), c.expectedSeconds.size()) << testing::PrintToString(hits);
    for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_NEAR(hits[i], c.expectedSeconds[i], 2.0 / 60.0) << i;
}

// The kitchen is stopped, so nobody ever gets a dish. Delays and damage of
// the default balance at stage 0: queue 8 s then every 4 s for 5, table 6 s
// then every 3 s for 4, boss 3 s then every 2 s for 8.
const StageGameHarness::Patch NoKitchen{"UpgradeData.json", "startValue", 0.0, "upgrade_speed"};

INSTANTIATE_TEST_SUITE_P(
    Parties, ChefDamageInPlay,
    testing::Values(
        // Eight seats: the ninth guest waits in its queue, alone.
        ChefDamageCase{"Queue", {NoKitchen, {"StageData.json", "foesPerWaveAmount", 9}}, "Chef damage: 5;",
                       {8.0, 12.0, 16.0}},
        ChefDamageCase{"Table", {NoKitchen, {"StageData.json", "foesPerWaveAmount", 1}}, "Chef damage: 4;",
                       {6.0, 9.0, 12.0}},
        ChefDamageCase{"Boss",
                       {NoKitchen,
                        {"StageData.json", "wavesAmount", 0},
                        {"StageBossConfig.json", "timeToEat", 100.0}},
                       "Chef damage: 8;", {3.0, 5.0, 7.0}}),
    TestSupport::CaseName{});

}  // namespace
}  // namespace StartupTests
