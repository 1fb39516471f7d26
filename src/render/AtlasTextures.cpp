#include "render/AtlasTextures.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/platform/DurableFile.h"

namespace Render {
namespace {

constexpr std::size_t kMaxAtlasFileBytes = 16 * 1024 * 1024;

}  // namespace

AtlasTextures::~AtlasTextures() { Clear(); }

bool AtlasTextures::LoadAll(SDL_Renderer& renderer, std::string& error) {
    Clear();
    _renderer = &renderer;
    for (const std::string& atlasFile : Engine::AssetCatalog::FilesOfKind("atlas")) {
        std::string problem;
        const auto text = Engine::DurableFile::Read(atlasFile, kMaxAtlasFileBytes, &problem);
        const auto document = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        const auto atlas = text && !document.is_discarded()
                               ? Engine::SpriteAtlas::FromJson(document, atlasFile, problem,
                                                               std::filesystem::path(atlasFile).parent_path().string())
                               : nullptr;
        if (!atlas) {
            error = fmt::format("Cannot read the sprite atlas {0}: {1}", atlasFile, problem.empty() ? "not valid JSON" : problem);
            return false;
        }
        if (atlas->ImageFile().empty()) {
            error = fmt::format("The sprite atlas {0} names no \"image\"", atlasFile);
            return false;
        }
        if (Load(atlas->ImageFile(), problem) == nullptr) {
            error = fmt::format("Missing atlas image {0} (named by {1}): {2}", atlas->ImageFile(), atlasFile, problem);
            return false;
        }
    }
    return true;
}

SDL_Texture* AtlasTextures::Find(std::string_view imageFile) {
    if (imageFile.empty()) return nullptr;
    if (const auto it = _textures.find(imageFile); it != _textures.end()) return it->second;
    std::string ignored;
    return Load(std::string(imageFile), ignored);
}

SDL_Texture* AtlasTextures::Load(const std::string& file, std::string& error) {
    if (_renderer == nullptr) return nullptr;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_Load(file.c_str()), &SDL_FreeSurface);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(_renderer, surface.get()) : nullptr;
    if (texture == nullptr) {
        error = surface ? SDL_GetError() : IMG_GetError();
        // Remembered as missing, so a broken image is not read again every frame.
        _textures.emplace(file, nullptr);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Icons are drawn at many sizes; smooth scaling keeps their edges clean.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    _textures[file] = texture;
    return texture;
}

void AtlasTextures::Clear() {
    for (auto& [file, texture] : _textures) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
    _textures.clear();
}

}  // namespace Render
