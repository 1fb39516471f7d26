/*
 * Checks how finished guests advance the wave index until the boss can be started, and which state
 * signals the stage sends. Each test fills a stage record, hands it to a StageController, starts
 * the stage at a given wave and then activates a state. Progress is read back from the shared
 * profile and from the controller, while a subscription on the signal bus collects the state
 * changes in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "balance/models/stage/StageData.h"
#include "core/services/ScopedServiceLocator.h"
#include "core/signals/SignalBus.h"
#include "gameplay/signals/WavesSignals.h"
#include "gameplay/stage/StageController.h"
#include "gameplay/stage/StageGameData.h"
#include "support/CaseName.h"

namespace {

using Game::StageState;
using Game::Systems::Stage::StageController;
using Game::Systems::Stage::StageGameData;

// One table row: the stage's shape, the saved wave it starts from, the guests that finish, and the
// wave and boss availability expected afterwards.
struct WaveCase {
    const char* name;
    int foesPerWave;
    int wavesAmount;
    int startWave;
    int finishedGuests;
    int expectedWave;
    bool expectedBoss;
};

void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.name; }

class WaveCountingTest : public testing::TestWithParam<WaveCase> {
protected:
    void SetUp() override {
        _locator.Locator().Register<Game::Signals::ISignalBus>(&_bus);
        // Subscribed before a test builds its controller, so every state change from the start of
        // the stage is recorded.
        _bus.Subscribe<Game::Signals::WavesSignals::StageStateChangedSignal>(
            [this](const auto& signal) { states.push_back(signal.StageState); });
    }

    Game::Data::StageProfile profile;
    std::vector<StageState> states;

private:
    Game::Services::ScopedServiceLocator _locator;
    Game::Signals::SignalBus _bus;
};

TEST_P(WaveCountingTest, FinishedGuestsAdvanceWavesUntilTheBossIsAvailable) {
    const WaveCase& c = GetParam();
    Models::Stage::StageData record;
    record.FoesPerWaveAmount = c.foesPerWave;
    record.WavesAmount = c.wavesAmount;
    const StageGameData data(record);
    StageController stage(profile);
    stage.SetStageGameData(&data);
    stage.OnStageStarted(c.startWave);
    stage.ActivateGuestsState();

    for (int i = 0; i < c.finishedGuests; ++i) stage.OnFoeKilled();

    EXPECT_EQ(profile.WaveIndex, c.expectedWave);
    EXPECT_EQ(stage.CanStartBoss(), c.expectedBoss);
    // Waves advance without a state change.
    EXPECT_EQ(states, std::vector<StageState>{StageState::Guests});
    // The counter refills when a wave ends: after 3 guests it shows 3 - 3 % 3 = 3. Once the boss
    // is available it stays at the full wave size, however many more guests finish.
    EXPECT_EQ(stage.WaveInfo().FoesLeft(), c.expectedBoss ? c.foesPerWave : c.foesPerWave - c.finishedGuests % c.foesPerWave);
}

// With 3 guests a wave and 2 waves, the boss is available at index 2. Of 10 guests, 6 complete
// both waves and the other 4 change nothing. A stage with 0 waves has its boss available at index
// 0.
INSTANTIATE_TEST_SUITE_P(
    Waves, WaveCountingTest,
    testing::Values(WaveCase{"NoGuestYet", 3, 2, 0, 0, 0, false},
                    WaveCase{"ThirdGuestEndsFirstWave", 3, 2, 0, 3, 1, false},
                    WaveCase{"SixthGuestMakesTheBossAvailable", 3, 2, 0, 6, 2, true},
                    WaveCase{"GuestsWhileTheBossWaitsDoNotCount", 3, 2, 0, 10, 2, true},
                    WaveCase{"ResumedAtSavedWave", 3, 2, 1, 3, 2, true},
                    WaveCase{"ResumedWithTheBossAvailable", 3, 2, 2, 4, 2, true},
                    WaveCase{"StageWithoutWaves", 3, 0, 0, 3, 0, true}),
    TestSupport::CaseName{});

// Not a parameterised test although its fixture is, so GetParam must not be called here.
TEST_F(WaveCountingTest, RestartAfterALostFightFiresBothStatesAndKeepsTheWave) {
    Models::Stage::StageData record;
    record.FoesPerWaveAmount = 3;
    record.WavesAmount = 2;
    const StageGameData data(record);
    StageController stage(profile);
    stage.SetStageGameData(&data);
    // Starting at wave 2 of 2 makes the boss available at once. The start sends no signal of its
    // own: the first recorded state is the boss fight.
    stage.OnStageStarted(2);
    stage.ActivateBossState();
    stage.RestartWave();
    EXPECT_EQ(states, (std::vector<StageState>{StageState::BossFight, StageState::NextWaveLoading, StageState::Guests}));
    EXPECT_EQ(profile.WaveIndex, 2);
    EXPECT_TRUE(stage.CanStartBoss());
    EXPECT_EQ(stage.WaveInfo().FoesLeft(), 3);
}

}  // namespace
