#pragma once

namespace Game::Signals {

// Type-erased face of one signal type's subscriptions.
class ISignalTargetsCollection {
public:
    virtual ~ISignalTargetsCollection() = default;
    virtual void UnsubscribeAll(const void* id) = 0;
};

}  // namespace Game::Signals
