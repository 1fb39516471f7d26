#pragma once

#include <vector>

#include "render/DrawList.h"

namespace Render {

// How long each still widget has been drawn the same. Only one that has
// stayed for a while joins the still layer: a bar that grows every few
// frames would otherwise have the layer drawn anew each time.
class SteadyWidgets {
public:
    // Frames a widget is drawn the same before it counts as steady.
    static constexpr int Frames = 60;

    // Notes `command` for this frame; true when it was drawn the same in
    // each of the last `Frames` frames.
    bool Note(const DrawList::Command& command);
    // Call once a frame, after the last Note.
    void EndFrame();

private:
    struct Seen {
        DrawList::Command command;
        int frames = 0;
    };

    std::vector<Seen> _previous;
    std::vector<Seen> _current;
};

}  // namespace Render
