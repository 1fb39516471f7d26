#pragma once

#include "engine/scene/Component.h"

namespace Engine {

// Stacks the active children's rectangles from the top down: each keeps its
// height, spans the width between the paddings, and sits `spacing` below
// the one before. Arranged when it starts and after every frame's updates,
// so children added in a frame are in place from the next one (or at once
// through Arrange()).
class VerticalLayoutGroup : public Component {
public:
    float spacing = 0.0f;
    float paddingTop = 0.0f;
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;

    void Arrange();

protected:
    void Start() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
};

}  // namespace Engine
