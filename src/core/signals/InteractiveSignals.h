#pragma once

#include "core/signals/ISignal.h"

namespace Game::Signals {

struct InteractiveSignals {
    // The set of input blockers went from empty to non-empty.
    struct Block : ISignal {};
    // The last input blocker was removed.
    struct Unblock : ISignal {};
};

}  // namespace Game::Signals
