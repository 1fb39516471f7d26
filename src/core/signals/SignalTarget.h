#pragma once

#include <utility>

#include "core/signals/SignalAction.h"

namespace Game::Signals {

// One subscription. A target marked for delete is never called again and is
// dropped at the next clean-up of its collection.
template <class T>
class SignalTarget {
public:
    SignalTarget(const void* id, SignalAction<T> action, bool isSingle)
        : _action(std::move(action)), _id(id), _isSingle(isSingle) {}

    const SignalAction<T>& Action() const { return _action; }
    const void* Id() const { return _id; }
    bool IsSingle() const { return _isSingle; }

    bool DeleteMark = false;

private:
    SignalAction<T> _action;
    const void* _id;
    bool _isSingle;
};

}  // namespace Game::Signals
