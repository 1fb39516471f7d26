#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "tools/delegates/Delegate.h"

namespace Game {

// The amount-changed listeners of one resource. Calling them allocates
// nothing, and they may be called again from inside one of them (the level
// system takes experience while it is being told about experience). A
// listener added during a call is first called by the next one; one removed
// during a call is not called any more.
class AmountListeners {
public:
    using Listener = Velto::Tools::Delegate<void(int)>;

    void Add(const Listener& listener) {
        if (listener) _entries.push_back({listener, false});
    }

    // Removes the most recently added listener equal to `listener`.
    void Remove(const Listener& listener) {
        const auto it = std::find_if(_entries.rbegin(), _entries.rend(), [&listener](const Entry& entry) {
            return !entry.removed && entry.listener == listener;
        });
        if (it == _entries.rend()) return;
        if (_depth > 0) {
            // Kept alive until the outermost call is over: it may be running.
            it->removed = true;
            _hasRemoved = true;
        } else {
            _entries.erase(std::next(it).base());
        }
    }

    void Invoke(int amount) {
        ++_depth;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!_entries[i].removed) {
                // A copy (no allocation): the listener may add listeners and
                // so move the entries while it runs.
                const Listener listener = _entries[i].listener;
                listener(amount);
            }
        }
        if (--_depth == 0 && _hasRemoved) {
            std::erase_if(_entries, [](const Entry& entry) { return entry.removed; });
            _hasRemoved = false;
        }
    }

private:
    struct Entry {
        Listener listener;
        bool removed;
    };

    std::vector<Entry> _entries;
    int _depth = 0;
    bool _hasRemoved = false;
};

}  // namespace Game
