#pragma once

#include <SDL.h>

#include <vector>

#include "render/DrawList.h"
#include "render/GeometryBatch.h"

namespace Render {

// What the still layer shows, drawn before everything else: the world's
// still shapes (the background first), then the widget pictures under
// which nothing moving is drawn.
class StillLayer {
public:
    GeometryBatch& Shapes() { return _shapes; }
    // A picture or fill taken out of the frame's draw list.
    void AddWidget(const DrawList::Command& command) { _widgets.push_back(command); }

    // Draws it and empties it.
    void Flush(SDL_Renderer& renderer);
    void Clear();
    // True when both would draw exactly the same.
    bool SameAs(const StillLayer& other) const;
    void CopyFrom(const StillLayer& other);

private:
    GeometryBatch _shapes;
    std::vector<DrawList::Command> _widgets;
};

}  // namespace Render
