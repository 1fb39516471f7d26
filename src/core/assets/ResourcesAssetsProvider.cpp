/*
 * Serves assets from JSON files, reading each on first request and owning the result from then on.
 * FindAsset looks in the cache, falls back to Load, and applies the type test last, so an object
 * of another type stays cached for a later request. Failed loads are not cached and are tried
 * again next time.
 */
#include "core/assets/ResourcesAssetsProvider.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/SpriteAtlas.h"
#include "engine/json/JsonInput.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateBuilder.h"
#include "tools/log/Log.h"

namespace Game::Assets {

Engine::Task<void> ResourcesAssetsProvider::LoadAssets(const std::vector<std::string>& /*addresses*/) {
    return Engine::Task<void>::CompletedTask();
}

void ResourcesAssetsProvider::ReleaseAssets(const std::vector<std::string>& /*addresses*/) {}

std::string ResourcesAssetsProvider::ResourcesDirectory() {
    return Engine::Platform::ContentDirectory() + "/resources";
}

Engine::Object* ResourcesAssetsProvider::FindAsset(const std::string& id, const AssetType& type) {
    const auto it = _loaded.find(id);
    Engine::Object* asset = it != _loaded.end() ? it->second.get() : Load(id);
    return asset != nullptr && type.accepts(*asset) ? asset : nullptr;
}

Engine::Object* ResourcesAssetsProvider::Load(const std::string& id) {
    // Ids never reach outside the resources folder.
    const std::filesystem::path relative(id + ".json");
    // The path is normalized before the test: "a/../b" becomes "b.json" and passes, while
    // "a/../../b" becomes "../b.json" and is refused.
    if (id.empty() || relative.is_absolute() || relative.lexically_normal().string().starts_with("..")) {
        return nullptr;
    }
    const std::filesystem::path path = std::filesystem::path(ResourcesDirectory()) / relative;
    std::error_code ec;
    // The error_code overload does not throw, so a file system error counts as an absent file.
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;

    std::string error;
    // A failed read becomes a null document, which is not an object and so goes to the template
    // builder below.
    const nlohmann::json document = Engine::JsonInput::Read(path.string(), error).value_or(nlohmann::json());
    std::unique_ptr<Engine::Object> asset;
    if (document.is_object() && document.contains("sprites")) {
        std::string error;
        asset = Engine::SpriteAtlas::FromJson(document, id, error, path.parent_path().string());
        if (!asset) Velto::Tools::Log::Log::Error(this, path.string() + ": " + error);
    } else {
        // The builder reports malformed files itself.
        asset = Engine::TemplateBuilder::LoadTemplate(path.string()).root;
    }
    if (!asset) return nullptr;
    // Taken before ownership moves into the map. The object itself does not move, so the pointer
    // stays valid while its entry exists.
    Engine::Object* result = asset.get();
    _loaded.emplace(id, std::move(asset));
    return result;
}

}  // namespace Game::Assets
