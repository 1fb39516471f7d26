#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "tools/delegates/Delegate.h"

namespace Velto::Tools {

template <class Signature>
class CallbackList;

// An ordered list of callbacks invoked together. A callback can be removed by
// the token Add returned or by a delegate equal to it. Invoke walks a copy, so
// callbacks may add or remove callbacks while being called: one added during
// the walk is first called next time, one removed during the walk is not
// called any more (its object may be gone).
template <class... Args>
class CallbackList<void(Args...)> {
public:
    using Callback = Delegate<void(Args...)>;
    using Token = std::uint64_t;

    // Returns a token (never 0) that removes exactly this subscription.
    Token Add(Callback callback) {
        if (!callback) {
            return 0;
        }
        const Token token = ++_lastToken;
        _entries.push_back({token, std::move(callback)});
        return token;
    }

    // Member binding: list.Add(&foo, &Foo::OnX).
    template <class C, class Method>
    Token Add(C* object, Method method) {
        return Add(Callback(object, method));
    }

    bool Remove(Token token) {
        const auto it = std::find_if(_entries.begin(), _entries.end(),
                                     [token](const Entry& e) { return e.token == token; });
        if (it == _entries.end()) {
            return false;
        }
        _entries.erase(it);
        ++_removals;
        return true;
    }

    // Removes the most recently added callback equal to `callback`.
    bool Remove(const Callback& callback) {
        const auto it = std::find_if(_entries.rbegin(), _entries.rend(),
                                     [&callback](const Entry& e) { return e.callback == callback; });
        if (it == _entries.rend()) {
            return false;
        }
        _entries.erase(std::next(it).base());
        ++_removals;
        return true;
    }

    template <class C, class Method>
    bool Remove(C* object, Method method) {
        return Remove(Callback(object, method));
    }

    bool Contains(const Callback& callback) const {
        return std::any_of(_entries.begin(), _entries.end(),
                           [&callback](const Entry& e) { return e.callback == callback; });
    }

    void Invoke(Args... args) const {
        if (_entries.empty()) {
            return;
        }
        const std::vector<Entry> snapshot = _entries;
        const std::uint64_t removalsBefore = _removals;
        for (const Entry& entry : snapshot) {
            if (_removals != removalsBefore && !HasToken(entry.token)) {
                continue;
            }
            entry.callback(args...);
        }
    }

    bool Empty() const { return _entries.empty(); }
    std::size_t Size() const { return _entries.size(); }
    void Clear() {
        _entries.clear();
        ++_removals;
    }

private:
    struct Entry {
        Token token;
        Callback callback;
    };

    bool HasToken(Token token) const {
        return std::any_of(_entries.begin(), _entries.end(), [token](const Entry& e) { return e.token == token; });
    }

    std::vector<Entry> _entries;
    Token _lastToken = 0;
    std::uint64_t _removals = 0;
};

}  // namespace Velto::Tools
