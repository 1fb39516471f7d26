#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Listener list of a widget event (a button's click, a slider's change).
// Listeners may add or remove listeners while it is being invoked: removed
// ones are not called any more, added ones are called from the next Invoke.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener listener) {
        const int token = _nextToken++;
        _entries.push_back({token, std::make_shared<Listener>(std::move(listener))});
        return token;
    }
    void RemoveListener(int token) {
        for (auto& entry : _entries) {
            if (entry.token == token) entry.listener.reset();
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& entry : _entries) entry.listener.reset();
        Compact();
    }
    std::size_t ListenerCount() const {
        return static_cast<std::size_t>(
            std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.listener != nullptr; }));
    }

    void Invoke(Args... args) {
        ++_invoking;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
            // Holding our own reference keeps the callable alive if it removes itself.
            const std::shared_ptr<Listener> listener = _entries[i].listener;
            if (listener) (*listener)(args...);
        }
        --_invoking;
        Compact();
    }

private:
    struct Entry {
        int token;
        std::shared_ptr<Listener> listener;
    };

    void Compact() {
        if (_invoking > 0) return;
        std::erase_if(_entries, [](const Entry& e) { return e.listener == nullptr; });
    }

    std::vector<Entry> _entries;
    int _nextToken = 1;
    int _invoking = 0;
};

}  // namespace Engine
