#pragma once

#include <unordered_set>

#include "core/input/IInteractiveBlocker.h"

namespace Game::Signals {
class ISignalBus;
}

namespace Game::Interactive {

// Keeps the set of objects that asked for input to be blocked and announces
// on the signal bus only when that set turns non-empty (Block) and empty
// again (Unblock). The set is shared by the whole process.
class InteractiveBlocker final : public IInteractiveBlocker {
public:
    // Resolves the signal bus from the service locator.
    InteractiveBlocker();

    void Block(const void* blocker) override;
    void Unblock(const void* blocker) override;
    bool IsBlocked() const override { return !Blockers.empty(); }

    static inline std::unordered_set<const void*> Blockers;

private:
    Signals::ISignalBus& _signalBus;
};

}  // namespace Game::Interactive
