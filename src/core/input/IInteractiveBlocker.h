#pragma once

namespace Game::Interactive {

// Lets any part of the game ask for input to be blocked. A blocker is any
// object, told apart by its address; input is blocked while at least one
// blocker holds it.
class IInteractiveBlocker {
public:
    virtual ~IInteractiveBlocker() = default;
    virtual void Block(const void* blocker) = 0;
    // Blockers that do not hold a block are ignored.
    virtual void Unblock(const void* blocker) = 0;
    virtual bool IsBlocked() const = 0;
};

}  // namespace Game::Interactive
