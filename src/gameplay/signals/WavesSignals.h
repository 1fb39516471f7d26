#pragma once

#include "balance/models/StageLevel.h"
#include "core/signals/ISignal.h"
#include "gameplay/stage/StageState.h"

namespace Game::Signals {

struct WavesSignals {
    // Fired on every stage-state change, also when the state stays the same.
    struct StageStateChangedSignal : ISignal {
        StageStateChangedSignal() = default;
        StageStateChangedSignal(Game::StageState stageState, const Models::StageLevel* stageLevel)
            : StageState(stageState), StageLevel(stageLevel) {}

        Game::StageState StageState = Game::StageState::Guests;
        const Models::StageLevel* StageLevel = nullptr;
    };
    // Declared for a boss fight started or cancelled by signal; nothing fires them.
    struct BossFightRequestSignal : ISignal {};
    struct BossFightCancelSignal : ISignal {};
};

}  // namespace Game::Signals
