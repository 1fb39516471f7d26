/*
 * Empty signals for three update channels; the type alone is the message.
 */
#pragma once

#include "core/signals/ISignal.h"

namespace Game::Signals {

struct UpdateSignals {
    struct Update : ISignal {};
    struct LateUpdate : ISignal {};
    struct FixedUpdate : ISignal {};
};

}  // namespace Game::Signals
