/*
 * Plays the shapes before the widgets, and compares and copies both parts so that two layers can
 * be checked for equal pictures.
 */
#include "render/StillLayer.h"

#include <algorithm>

#include "render/CopyKeepingRoom.h"

namespace Render {

void StillLayer::Flush(SDL_Renderer& renderer) {
    _shapes.Flush(renderer);
    for (const DrawList::Command& widget : _widgets) DrawList::Play(renderer, widget, nullptr);
    _widgets.clear();
}

void StillLayer::Clear() {
    _shapes.Clear();
    _widgets.clear();
}

bool StillLayer::SameAs(const StillLayer& other) const {
    // Order counts: the same widgets in another sequence compare as different, as do lists of
    // unequal length.
    return _shapes.SameAs(other._shapes) &&
           std::equal(_widgets.begin(), _widgets.end(), other._widgets.begin(), other._widgets.end(), &DrawList::Same);
}

void StillLayer::CopyFrom(const StillLayer& other) {
    _shapes.CopyFrom(other._shapes);
    CopyKeepingRoom(other._widgets, _widgets);
}

}  // namespace Render
