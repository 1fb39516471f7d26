#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/reflection/TypeName.h"
#include "core/signals/ISignalTargetsCollection.h"
#include "core/signals/SignalTarget.h"

namespace Game::Signals {

// The subscriptions of one signal type, in subscription order. Removal while
// firing is deferred until the walk is over; so is the addition of targets
// subscribed during a firing, which are first called by the next one.
template <class T>
class SignalTargetsCollection final : public ISignalTargetsCollection {
public:
    // Throws "Events of type {0} already firing" when called from one of its
    // own handlers. A handler's exception ends the walk and reaches the
    // caller; the collection is left idle and consistent.
    void Fire(const T& signal) {
        if (_isFiring) {
            throw std::logic_error(fmt::format("Events of type {0} already firing", FullTypeName<T>()));
        }
        FiringScope scope(*this);
        // _targets neither grows nor shrinks while firing, so the range stays valid.
        for (SignalTarget<T>* target = _targets.data(), *end = target + _targets.size(); target != end; ++target) {
            if (target->DeleteMark) {
                continue;
            }
            if (target->IsSingle()) {
                MarkForDelete(*target);
            }
            target->Action()(signal);
        }
    }

    void Subscribe(const void* id, SignalAction<T> action, bool isSingle) {
        if (!action) {
            throw std::invalid_argument(fmt::format("Null action subscribed to {0}", FullTypeName<T>()));
        }
        (_isFiring ? _addedWhileFiring : _targets).emplace_back(id, std::move(action), isSingle);
    }

    // Marks the first target whose action equals action and that is not
    // marked yet, so each Unsubscribe undoes one Subscribe, during a firing too.
    void Unsubscribe(const SignalAction<T>& action) {
        if (SignalTarget<T>* target = FindFirst(action)) {
            MarkForDelete(*target);
        }
        TryDeleteMarkedTargets();
    }

    // A null id matches every subscription made without an id.
    void UnsubscribeAll(const void* id) override {
        for (auto* list : {&_targets, &_addedWhileFiring}) {
            for (SignalTarget<T>& target : *list) {
                if (target.Id() == id) {
                    MarkForDelete(target);
                }
            }
        }
        TryDeleteMarkedTargets();
    }

private:
    class FiringScope {
    public:
        explicit FiringScope(SignalTargetsCollection& owner) : _owner(owner) { _owner._isFiring = true; }
        ~FiringScope() { _owner.EndFiring(); }
        FiringScope(const FiringScope&) = delete;
        FiringScope& operator=(const FiringScope&) = delete;

    private:
        SignalTargetsCollection& _owner;
    };

    SignalTarget<T>* FindFirst(const SignalAction<T>& action) {
        for (auto* list : {&_targets, &_addedWhileFiring}) {
            for (SignalTarget<T>& target : *list) {
                if (!target.DeleteMark && target.Action() == action) {
                    return &target;
                }
            }
        }
        return nullptr;
    }

    void EndFiring() {
        _isFiring = false;
        if (!_addedWhileFiring.empty()) {
            std::move(_addedWhileFiring.begin(), _addedWhileFiring.end(), std::back_inserter(_targets));
            _addedWhileFiring.clear();
        }
        TryDeleteMarkedTargets();
    }

    void MarkForDelete(SignalTarget<T>& target) {
        target.DeleteMark = true;
        _hasTargetsForDelete = true;
    }

    void TryDeleteMarkedTargets() {
        if (!_hasTargetsForDelete || _isFiring) {
            return;
        }
        std::erase_if(_targets, [](const SignalTarget<T>& target) { return target.DeleteMark; });
        _hasTargetsForDelete = false;
    }

    std::vector<SignalTarget<T>> _targets;
    std::vector<SignalTarget<T>> _addedWhileFiring;
    bool _isFiring = false;
    bool _hasTargetsForDelete = false;
};

}  // namespace Game::Signals
