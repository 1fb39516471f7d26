#pragma once

#include <memory>
#include <string>

namespace Engine {
struct Sprite;
}

namespace Game::Assets {

class UiAssetsProvider {
public:
    // The sprite stored at `assetId`, through the registered IAssetsProvider.
    static std::shared_ptr<const Engine::Sprite> GetSprite(const std::string& assetId);
};

}  // namespace Game::Assets
