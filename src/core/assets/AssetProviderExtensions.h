#pragma once

#include <memory>
#include <string>

#include "core/assets/IAssetsProvider.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/scene/SceneObject.h"

namespace Game::Assets {

// Lookups on top of IAssetsProvider::GetAsset; an asset that is not there
// (already logged by the provider) gives nullptr.
class AssetProviderExtensions {
public:
    // The component of the template itself; the caller makes the copy.
    template <class T>
    static void GetComponent(IAssetsProvider& assetsProvider, const std::string& id, T*& component) {
        Engine::SceneObject* asset = nullptr;
        assetsProvider.GetAsset(id, asset);
        component = asset != nullptr ? asset->GetComponent<T>() : nullptr;
    }

    static void GetSprite(IAssetsProvider& assetsProvider, const std::string& atlasId, const std::string& spriteId,
                          std::shared_ptr<const Engine::Sprite>& sprite) {
        Engine::SpriteAtlas* atlas = nullptr;
        assetsProvider.GetAsset(atlasId, atlas);
        sprite = atlas != nullptr ? atlas->GetSprite(spriteId) : nullptr;
    }
};

}  // namespace Game::Assets
