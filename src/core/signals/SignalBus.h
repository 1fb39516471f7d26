#pragma once

#include <memory>
#include <vector>

#include "core/signals/ISignalBus.h"

namespace Game::Signals {

// Owns one collection per signal type, indexed by the type's slot. A
// collection lives from its type's first use to the end of the run.
class SignalBus final : public ISignalBus {
public:
    void UnsubscribeAll(const void* id) override;

protected:
    ISignalTargetsCollection& GetCollection(const SignalKey& key) override {
        if (key.Slot < _actions.size() && _actions[key.Slot]) {
            return *_actions[key.Slot];
        }
        return CreateCollection(key);
    }
    ISignalTargetsCollection* FindCollection(const SignalKey& key) override {
        return key.Slot < _actions.size() ? _actions[key.Slot].get() : nullptr;
    }

private:
    ISignalTargetsCollection& CreateCollection(const SignalKey& key);

    std::vector<std::unique_ptr<ISignalTargetsCollection>> _actions;
};

}  // namespace Game::Signals
