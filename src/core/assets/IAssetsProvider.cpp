/*
 * Fetches a lone sprite by asking FindAsset for an atlas that holds exactly one, while log
 * messages name the Sprite type.
 */
#include "core/assets/IAssetsProvider.h"

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"

namespace Game::Assets {
namespace {

bool IsLoneSprite(const Engine::Object& object) {
    const auto* atlas = dynamic_cast<const Engine::SpriteAtlas*>(&object);
    return atlas != nullptr && atlas->SpriteCount() == 1;
}

}  // namespace

void IAssetsProvider::GetAsset(const std::string& id, std::shared_ptr<const Engine::Sprite>& sprite) {
    // Cleared first so a failed lookup cannot leave the caller's earlier sprite in place.
    sprite.reset();
    Engine::Object* asset = FindAsset(id, AssetType{&typeid(Engine::Sprite), &IsLoneSprite});
    if (asset == nullptr) return;
    // IsLoneSprite has vouched for both the cast and the first element.
    sprite = static_cast<Engine::SpriteAtlas*>(asset)->Sprites().begin()->second;
}

}  // namespace Game::Assets
