#pragma once

#include "gameplay/stage/StageModel.h"
#include "gameplay/stage/WaveController.h"

namespace Game::Signals {
class ISignalBus;
}

namespace Game::Systems::Stage {

// The stage's state and its waves.
class StageController {
public:
    explicit StageController(Data::StageProfile& profile);
    StageController(const StageController&) = delete;
    StageController& operator=(const StageController&) = delete;

    // Every wave of the stage is done.
    bool CanStartBoss() const;
    Game::StageState StageState() const { return _model.StageState; }
    WaveController& WaveInfo() { return _waveController; }
    const StageGameData* StageData() const { return _model.StageGameData; }

    // Fires StageStateChangedSignal on every call.
    void SetStageState(Game::StageState state);
    void SetStageGameData(const StageGameData* data) { _model.StageGameData = data; }
    void OnStageStarted(int waveIndex);
    // Back to the guests at the same wave, after a lost or cancelled fight.
    void RestartWave();
    void ActivateGuestsState() { SetStageState(Game::StageState::Guests); }
    void ActivateBossState() { SetStageState(Game::StageState::BossFight); }
    void OnFoeKilled() { _waveController.OnFoeKilled(); }

private:
    void ActivateWave();
    void OnWaveEnded();

    Signals::ISignalBus& _signalBus;
    WaveController _waveController;
    StageModel _model;
};

}  // namespace Game::Systems::Stage
