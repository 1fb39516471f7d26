#pragma once

#include <cstddef>
#include <cstdint>

namespace Render {

// The one eviction rule of the render caches, for maps whose values carry a
// `lastUsed` frame: once a second, entries unused for `keepFrames` go; over
// `maxEntries`, every entry not used in the last frame goes at once.
// `drop(value)` frees what an entry holds before it is erased.
template <class Map, class Drop>
void DropStale(Map& entries, std::int64_t frame, std::size_t maxEntries, std::int64_t keepFrames, Drop drop) {
    const bool over = entries.size() > maxEntries;
    if (!over && frame % 60 != 0) return;
    const std::int64_t olderThan = over ? frame - 1 : frame - keepFrames;
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.lastUsed < olderThan) {
            drop(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Render
