#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/IAlphaTarget.h"
#include "engine/tween/IColorTarget.h"

namespace Engine {

class RectTransform;

// A drawn widget (image, label). Raycast targets are what the pointer hits.
class Graphic : public Component, public IAlphaTarget, public IColorTarget {
public:
    ~Graphic() override;

    Color color = Color::White();
    bool raycastTarget = true;

    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }
    float Alpha() const override { return color.a; }
    void SetAlpha(float a) override { color.a = a; }

    RectTransform* GetRectTransform() const;
    // Colour as drawn: alpha multiplied by the canvas groups above.
    Color DrawnColor() const;

    // Enabled graphics, in no particular order.
    static const std::vector<Graphic*>& Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
