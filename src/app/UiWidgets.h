#pragma once

#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace App {

// The UI objects on screen as the runner sees them: active objects with a
// rectangle under an enabled screen canvas, in every loaded scene and the
// persistent one, in hierarchy order.
class UiWidgets {
public:
    static std::vector<Engine::SceneObject*> All();
    // Active widgets whose object name is `nameOrPath`, or whose path ends
    // with it ("Attack/BuyButton"), the one drawn on top first.
    static std::vector<Engine::SceneObject*> Find(const std::string& nameOrPath);
    // The widget's rectangle centre in screen pixels.
    static bool Centre(const Engine::SceneObject& widget, float& x, float& y);
    // A finger of its own presses and lifts at the widget's centre in the
    // next frame; false when the widget has no rectangle.
    static bool Tap(const Engine::SceneObject& widget);
    // A finger of its own for every press, so a tap during a hold is a
    // second touch, as on a phone.
    static int NextPointerId();
};

}  // namespace App
