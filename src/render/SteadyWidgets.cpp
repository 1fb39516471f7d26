/*
 * Counts repeats of each command by looking it up in the previous frame's list.
 */
#include "render/SteadyWidgets.h"

#include <algorithm>

namespace Render {

bool SteadyWidgets::Note(const DrawList::Command& command) {
    const auto same = [&](const Seen& seen) { return DrawList::Same(seen.command, command); };
    const auto before = std::find_if(_previous.begin(), _previous.end(), same);
    // A first sighting counts 0, so the 61st equal frame in a row reaches 60.
    const int frames = before != _previous.end() ? std::min(before->frames + 1, Frames) : 0;
    _current.push_back(Seen{command, frames});
    return frames >= Frames;
}

void SteadyWidgets::EndFrame() {
    _previous.swap(_current);
    _current.clear();
}

}  // namespace Render
