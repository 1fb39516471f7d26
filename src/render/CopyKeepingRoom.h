#pragma once

#include <vector>

namespace Render {

// Copies `from` into `to` with at least as much room as `from` has: copies
// of a frame's buffers then allocate only when the frames themselves grow.
template <class T>
void CopyKeepingRoom(const std::vector<T>& from, std::vector<T>& to) {
    if (to.capacity() < from.capacity()) to.reserve(from.capacity());
    to.assign(from.begin(), from.end());
}

}  // namespace Render
