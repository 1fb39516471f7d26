#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/assets/IAssetsProvider.h"

namespace TestSupport {

// Templates by address, as if loaded already; an address not listed, or of
// another type, gives nothing.
class TemplateAssets final : public Game::Assets::IAssetsProvider {
public:
    std::map<std::string, Engine::Object*> assets;
    Engine::Task<void> LoadAssets(const std::vector<std::string>&) override {
        return Engine::Task<void>::CompletedTask();
    }
    void ReleaseAssets(const std::vector<std::string>&) override {}

protected:
    Engine::Object* FindAsset(const std::string& id, const AssetType& type) override {
        const auto it = assets.find(id);
        return it != assets.end() && type.accepts(*it->second) ? it->second : nullptr;
    }
};

}  // namespace TestSupport
