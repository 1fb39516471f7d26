/*
 * Tracks blockers by address and signals only the changes between none and some. Blocks are not
 * counted: blocking twice with one address needs a single Unblock.
 */
#include "core/input/InteractiveBlocker.h"

#include "core/services/SL.h"
#include "core/signals/ISignalBus.h"
#include "core/signals/InteractiveSignals.h"

namespace Game::Interactive {

InteractiveBlocker::InteractiveBlocker() : _signalBus(Services::SL::Resolve<Signals::ISignalBus>()) {}

void InteractiveBlocker::Block(const void* blocker) {
    // Read before the insert, which would make it always true.
    const bool wasBlocked = IsBlocked();
    Blockers.insert(blocker);
    if (!wasBlocked) _signalBus.Fire(Signals::InteractiveSignals::Block{});
}

void InteractiveBlocker::Unblock(const void* blocker) {
    if (Blockers.erase(blocker) == 0) return;
    if (Blockers.empty()) _signalBus.Fire(Signals::InteractiveSignals::Unblock{});
}

}  // namespace Game::Interactive
