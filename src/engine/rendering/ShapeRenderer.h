#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class ShapeKind { Box, Sphere, Cylinder, Capsule, Quad, Disc };

// How a scene object looks when it is a simple solid: a shape of `size`
// (world units, before the transform's scale) centred on the object and
// turned with it. Headless runs carry it unchanged; the window draws it.
// Within one depth, a higher sortingOrder is drawn later (on top). Box,
// Sphere, Cylinder and Capsule span `size` along the local axes (the round
// ones stand along y); a Quad is flat in the local x-y plane, a Disc in the
// local x-z plane.
class ShapeRenderer : public Component {
public:
    ShapeKind shape = ShapeKind::Box;
    Vector3 size{1.0f, 1.0f, 1.0f};
    Vector3 offset{};
    Color color = Color::White();
    int sortingOrder = 0;

    ~ShapeRenderer() override;
    // Enabled renderers of active objects, in no particular order.
    static const std::vector<ShapeRenderer*>& Active();

    // The world size after the scale of the object and its parents.
    Vector3 WorldSize() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
