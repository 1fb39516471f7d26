#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/assets/IAssetsProvider.h"

namespace Game::Assets {

// Assets from the built-in resources folder "<content>/resources": the id is
// a path below it without the ".json" extension. Files are read on first
// request and kept; there is nothing to load in advance or to release.
class ResourcesAssetsProvider final : public IAssetsProvider {
public:
    // An already completed task.
    Engine::Task<void> LoadAssets(const std::vector<std::string>& addresses) override;
    void ReleaseAssets(const std::vector<std::string>& addresses) override;

    static std::string ResourcesDirectory();

protected:
    // nullptr, without logging, when the file is absent or of another type.
    Engine::Object* FindAsset(const std::string& id, const AssetType& type) override;

private:
    Engine::Object* Load(const std::string& id);

    std::unordered_map<std::string, std::unique_ptr<Engine::Object>> _loaded;
};

}  // namespace Game::Assets
