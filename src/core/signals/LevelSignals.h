/*
 * Signal record that carries the current level number to its subscribers; a default-made one
 * carries 0.
 */
#pragma once

#include "core/signals/ISignal.h"

namespace Game::Signals {

struct LevelSignals {
    struct LevelIncreased : ISignal {
        LevelIncreased() = default;
        explicit LevelIncreased(int currentLevel) : CurrentLevel(currentLevel) {}

        int CurrentLevel = 0;
    };
};

}  // namespace Game::Signals
