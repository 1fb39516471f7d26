/*
 * Resolves the provider from the service locator on each call, so one must be registered
 * beforehand; a failed lookup returns a null sprite.
 */
#include "core/assets/UiAssetsProvider.h"

#include "core/assets/IAssetsProvider.h"
#include "core/services/SL.h"
#include "engine/assets/Sprite.h"

namespace Game::Assets {

std::shared_ptr<const Engine::Sprite> UiAssetsProvider::GetSprite(const std::string& assetId) {
    std::shared_ptr<const Engine::Sprite> sprite;
    Services::SL::Resolve<IAssetsProvider>().GetAsset(assetId, sprite);
    return sprite;
}

}  // namespace Game::Assets
