#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Engine {

// A flat picture in the world: a sprite of an atlas (or a plain coloured
// card when none is set), `size` world units wide and high, centred on the
// object. A billboard always faces the camera; otherwise it lies in the
// object's local x-y plane.
class SpriteRenderer : public Component {
public:
    std::string spriteAtlas;
    std::string spriteName;
    Vector2 size{1.0f, 1.0f};
    Vector3 offset{};
    Color color = Color::White();
    bool billboard = true;
    int sortingOrder = 0;

    ~SpriteRenderer() override;
    // Enabled renderers of active objects, in no particular order.
    static const std::vector<SpriteRenderer*>& Active();

    // The sprite set in code, else the one named in data once its atlas is
    // loaded; nullptr for a plain card.
    std::shared_ptr<const Sprite> GetSprite() const;
    void SetSprite(std::shared_ptr<const Sprite> sprite);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable std::shared_ptr<const Sprite> _sprite;
};

// Adds "ShapeRenderer", "SpriteRenderer" and "SkinnedMesh" to the component registry.
void RegisterRenderingComponents();

}  // namespace Engine
