/*
 * Signal that tells its subscribers which window type it concerns; a default-made one holds
 * Unknown.
 */
#pragma once

#include "core/models/WindowType.h"
#include "core/signals/ISignal.h"

namespace Game::Signals {

struct WindowSignals {
    struct Open : ISignal {
        Open() = default;
        explicit Open(Models::WindowType windowType) : WindowType(windowType) {}

        Models::WindowType WindowType = Models::WindowType::Unknown;
    };
};

}  // namespace Game::Signals
