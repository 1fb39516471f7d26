#pragma once

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A coloured rectangle or sprite. A filled image shows only the fillAmount
// part of its rectangle (progress bars).
class Image : public Graphic {
public:
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: start at 0 top, 1 right, 2 bottom, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Where a sprite set in data comes from: an atlas address and a sprite name.
    std::string spriteAtlas;
    std::string spriteName;

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    // The sprite set in code, else the one named in data once its atlas is
    // loaded; nullptr for a plain coloured rectangle.
    std::shared_ptr<const Sprite> GetSprite() const;
    void SetSprite(std::shared_ptr<const Sprite> sprite);

private:
    float _fillAmount = 1.0f;
    mutable std::shared_ptr<const Sprite> _sprite;
};

}  // namespace Engine
