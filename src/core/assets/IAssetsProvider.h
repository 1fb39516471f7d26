#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/routines/Task.h"
#include "engine/scene/Object.h"

namespace Engine {
struct Sprite;
}

namespace Game::Assets {

// The one way game code reaches asset templates: load by address in bulk,
// then fetch synchronously by id. Lookups never throw; a failure is logged
// and yields nullptr.
class IAssetsProvider {
public:
    template <class T>
    using GetAssetDelegate = std::function<void(const std::string& assetId, T*& tAsset)>;

    virtual ~IAssetsProvider() = default;

    template <class T>
        requires std::derived_from<T, Engine::Object>
    void GetAsset(const std::string& id, T*& asset) {
        asset = static_cast<T*>(FindAsset(id, AssetType::Of<T>()));
    }
    // A lone sprite is stored as an atlas holding exactly that sprite.
    void GetAsset(const std::string& id, std::shared_ptr<const Engine::Sprite>& sprite);

    // Completes when every listed load has finished, failed ones included.
    virtual Engine::Task<void> LoadAssets(const std::vector<std::string>& addresses) = 0;
    virtual void ReleaseAssets(const std::vector<std::string>& addresses) = 0;

protected:
    // What a caller asks for: the name used in messages and the type test.
    struct AssetType {
        const std::type_info* type;
        bool (*accepts)(const Engine::Object&);

        template <class T>
        static AssetType Of() {
            return {&typeid(T), [](const Engine::Object& o) { return dynamic_cast<const T*>(&o) != nullptr; }};
        }
    };

    // The asset under `id` if it is of `type`; nullptr (after logging, where
    // the implementation reports problems) otherwise.
    virtual Engine::Object* FindAsset(const std::string& id, const AssetType& type) = 0;
};

}  // namespace Game::Assets
