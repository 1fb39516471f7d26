#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/assets/IAssetsProvider.h"
#include "engine/assets/AssetHandle.h"

namespace Game::Assets {

// Assets from the engine's asset catalog, loaded by address before use.
// An address once loaded keeps its entry for the life of the provider.
class AddressAssetsProvider final : public IAssetsProvider {
public:
    struct AssetInfo {
        std::string Id;
        // The last load started for the address.
        Engine::AssetHandle Handle;
    };

    // Starts one load per listed address, duplicates included.
    Engine::Task<void> LoadAssets(const std::vector<std::string>& addresses) override;
    // Addresses never loaded are skipped.
    void ReleaseAssets(const std::vector<std::string>& addresses) override;

    const AssetInfo* FindInfo(const std::string& id) const;

protected:
    Engine::Object* FindAsset(const std::string& id, const AssetType& type) override;

private:
    std::unordered_map<std::string, AssetInfo> _assets;
};

}  // namespace Game::Assets
