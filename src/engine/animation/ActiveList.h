#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

// Components that take part in a module's frame step. Removal during the
// walk only clears the slot; the list is compacted afterwards, so the walk
// never allocates or skips.
template <class T>
class ActiveList {
public:
    void Add(T* item) {
        for (T* existing : _items) {
            if (existing == item) return;
        }
        if (_items.capacity() == 0) _items.reserve(64);
        _items.push_back(item);
    }

    void Remove(T* item) {
        for (auto& existing : _items) {
            if (existing == item) {
                existing = nullptr;
                _dirty = true;
            }
        }
        if (!_walking) Compact();
    }

    // Items added during the walk are first visited next time.
    template <class Fn>
    void ForEach(Fn&& fn) {
        _walking = true;
        const std::size_t count = _items.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_items[i] != nullptr) fn(*_items[i]);
        }
        _walking = false;
        Compact();
    }

    std::size_t Count() const {
        std::size_t n = 0;
        for (T* item : _items) n += item != nullptr ? 1 : 0;
        return n;
    }

private:
    void Compact() {
        if (!_dirty) return;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _items.size(); ++i) {
            if (_items[i] != nullptr) _items[kept++] = _items[i];
        }
        _items.resize(kept);
        _dirty = false;
    }

    std::vector<T*> _items;
    bool _walking = false;
    bool _dirty = false;
};

}  // namespace Engine
