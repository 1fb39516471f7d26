/*
 * Limits the fill amount and resolves the sprite, either set directly or looked up by atlas and
 * name.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SpriteAtlas.h"

namespace Engine {

void Image::SetFillAmount(float amount) {
    // NaN fails both comparisons below and would otherwise be stored.
    if (std::isnan(amount)) amount = 0.0f;
    _fillAmount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount);
}

std::shared_ptr<const Sprite> Image::GetSprite() const {
    // Retried on each call until a sprite is found, then cached; later name changes have no effect
    // while it is held.
    if (!_sprite && !spriteAtlas.empty() && !spriteName.empty()) {
        if (const SpriteAtlas* atlas = AssetCatalog::FindLoaded<SpriteAtlas>(spriteAtlas)) {
            _sprite = atlas->GetSprite(spriteName);
        }
    }
    return _sprite;
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    _sprite = std::move(sprite);
    if (_sprite) {
        spriteAtlas = _sprite->atlas;
        spriteName = _sprite->name;
    } else {
        spriteAtlas.clear();
        spriteName.clear();
    }
}

}  // namespace Engine
