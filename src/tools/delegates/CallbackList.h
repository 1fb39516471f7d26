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
// the token Add returned or by a delegate equal to it. During Invoke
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
        // Walk by token instead of over a copy, so a call allocates nothing:
        // entries stay in token order, callbacks added meanwhile have larger
        // tokens than `last`, and removed ones are simply no longer found.
        const Token last = _lastToken;
        Token cursor = 0;
        for (;;) {
            const auto it = std::upper_bound(_entries.begin(), _entries.end(), cursor,
                                             [](Token t, const Entry& e) { return t < e.token; });
            if (it == _entries.end() || it->token > last) {
                return;
            }
            cursor = it->token;
            const Callback callback = it->callback;  // its entry may be erased while it runs
            callback(args...);
        }
    }

    bool Empty() const { return _entries.empty(); }
    std::size_t Size() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        Token token;
        Callback callback;
    };

    std::vector<Entry> _entries;
    Token _lastToken = 0;
};

}  // namespace Velto::Tools
