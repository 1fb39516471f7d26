/*
 * Keeps the stage state and chains the waves: each ended wave raises the saved wave index and
 * starts the next. The stage data must be set before a wave starts, since it supplies the foe
 * count and the boss condition.
 */
#include "gameplay/stage/StageController.h"

#include "core/services/SL.h"
#include "core/signals/ISignalBus.h"
#include "gameplay/signals/WavesSignals.h"
#include "gameplay/stage/StageGameData.h"

namespace Game::Systems::Stage {

StageController::StageController(Data::StageProfile& profile)
    : _signalBus(Services::SL::Resolve<Signals::ISignalBus>()), _model(profile) {
    _waveController.WaveEndEvent.Add(this, &StageController::OnWaveEnded);
}

bool StageController::CanStartBoss() const {
    // With WavesAmount 3 the waves 0, 1 and 2 must end first; index 3 opens the boss.
    return _model.StageGameData != nullptr && _model.Profile.WaveIndex >= _model.StageGameData->WavesAmount;
}

void StageController::SetStageState(Game::StageState state) {
    // Stored before firing, so a listener that asks for the state gets the new one.
    _model.StageState = state;
    const Models::StageLevel* level = _model.StageGameData != nullptr ? _model.StageGameData->StageLevel : nullptr;
    _signalBus.Fire(Signals::WavesSignals::StageStateChangedSignal(state, level));
}

void StageController::OnStageStarted(int waveIndex) {
    _model.Profile.WaveIndex = waveIndex;
    ActivateWave();
}

void StageController::RestartWave() {
    SetStageState(Game::StageState::NextWaveLoading);
    SetStageState(Game::StageState::Guests);
    OnStageStarted(_model.Profile.WaveIndex);
}

void StageController::ActivateWave() {
    const int foes = _model.StageGameData != nullptr ? _model.StageGameData->FoesPerWave : 0;
    _waveController.StartWave(foes, !CanStartBoss());
}

void StageController::OnWaveEnded() {
    // Raised first, because ActivateWave tests CanStartBoss against the new index.
    _model.Profile.WaveIndex += 1;
    ActivateWave();
}

}  // namespace Game::Systems::Stage
