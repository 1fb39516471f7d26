#pragma once

#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Graphic;
class SceneObject;
class Selectable;

// Routes pointer events to UI widgets. The target of an event is the topmost
// hit widget: highest canvas sorting layer, then sorting order, then the last
// in hierarchy order. A widget is hit when it is a raycast target (a graphic
// with raycastTarget, or a selectable without a graphic), active, under an
// enabled screen canvas, not under a canvas group that lets the pointer pass
// (blocksRaycasts false or alpha 0), and its rectangle holds the point.
// Each event goes to the first object from the hit object upwards that has a
// handler for it, and there to every enabled handler component.
// Down/up/drag go to the objects hit at press; a click needs press and
// release on the same click handler; exit is sent when the pointer leaves an
// object (for fingers also when lifted).
class EventSystem {
public:
    // Installs the router in Input (done on first widget enable).
    static void EnsureInstalled();
    static void Route(const PointerEvent& event);

    static SceneObject* Raycast(Vector2 screenPoint);
    static bool IsPointerOverUi(Vector2 screenPoint) { return Raycast(screenPoint) != nullptr; }

    static Selectable* CurrentSelected();
    static void SetSelected(Selectable* selectable);

    static void RegisterSelectable(Selectable& selectable);
    static void UnregisterSelectable(Selectable& selectable);

    // Forgets pointer and selection state (tests).
    static void ResetForTests();
};

}  // namespace Engine
