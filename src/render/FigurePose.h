#pragma once

#include "engine/math/Vector3.h"

namespace Engine {
class Animator;
class SceneObject;
}  // namespace Engine

namespace Render {

// How a figure is drawn away from its rest shape, from its animator's state
// and parameters: walking bob, seated (left or right of a table), eating
// wobble, working at a station, vanishing, and the idle variants. Applied to
// every renderer under the animator's object, about its ground point.
struct Pose {
    Engine::Vector3 ground{};
    Engine::Vector3 offset{};
    float stretch = 1.0f;  // height, about the ground point
    float widen = 1.0f;    // width and depth
    float lean = 0.0f;     // sideways (world x) shift per unit of height
    bool identity = true;

    Engine::Vector3 Apply(const Engine::Vector3& p) const {
        if (identity) return p;
        const float h = p.y - ground.y;
        return {ground.x + (p.x - ground.x) * widen + lean * h + offset.x, ground.y + h * stretch + offset.y,
                ground.z + (p.z - ground.z) * widen + offset.z};
    }
};

class FigurePose {
public:
    // The pose of the nearest animator on the object or above it; the
    // identity when there is none.
    static Pose For(const Engine::SceneObject& object);
    static Pose FromAnimator(const Engine::Animator& animator);
};

}  // namespace Render
