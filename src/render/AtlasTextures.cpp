/*
 * Loads atlas images through SDL_image and keeps each as a pair, a texture for drawing and an ARGB
 * surface for composing, in a map keyed by file path that owns both. LoadAll comes first, since it
 * supplies the renderer that Load needs; after that Find and FindSurface go through Lookup, which
 * loads an image not yet in the map. The pointers they return stay the map's property and die with
 * Clear, which LoadAll also calls.
 */
#include "render/AtlasTextures.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/json/JsonInput.h"

namespace Render {
// SDL frees a renderer's textures along with it, so this must run, or Clear be called, while the
// renderer still exists.
AtlasTextures::~AtlasTextures() { Clear(); }

bool AtlasTextures::LoadAll(SDL_Renderer& renderer, std::string& error) {
    Clear();
    _renderer = &renderer;
    for (const std::string& atlasFile : Engine::AssetCatalog::FilesOfKind("atlas")) {
        std::string problem;
        const auto document = Engine::JsonInput::Read(atlasFile, problem);
        // `problem` carries the reason whether reading the document or building the atlas failed;
        // both end in the null check below.
        const auto atlas = document ? Engine::SpriteAtlas::FromJson(*document, atlasFile, problem,
                                                                    std::filesystem::path(atlasFile).parent_path().string())
                                    : nullptr;
        if (!atlas) {
            error = fmt::format("Cannot read the sprite atlas {0}: {1}", atlasFile, problem);
            return false;
        }
        if (atlas->ImageFile().empty()) {
            error = fmt::format("The sprite atlas {0} names no \"image\"", atlasFile);
            return false;
        }
        // Load reports a broken image as an entry with null members, not as a null pointer, hence
        // the two checks. Pictures loaded before a failure stay in the map.
        const Picture* picture = Load(atlas->ImageFile(), problem);
        if (picture == nullptr || picture->texture == nullptr) {
            error = fmt::format("Missing atlas image {0} (named by {1}): {2}", atlas->ImageFile(), atlasFile, problem);
            return false;
        }
    }
    return true;
}

const AtlasTextures::Picture* AtlasTextures::Lookup(std::string_view imageFile) {
    if (imageFile.empty()) return nullptr;
    // The map's transparent comparison finds a string_view without building a string. A remembered
    // failure is a hit as well and yields null texture and surface.
    if (const auto it = _pictures.find(imageFile); it != _pictures.end()) return &it->second;
    std::string ignored;
    return Load(std::string(imageFile), ignored);
}

SDL_Texture* AtlasTextures::Find(std::string_view imageFile) {
    const Picture* picture = Lookup(imageFile);
    return picture != nullptr ? picture->texture : nullptr;
}

SDL_Surface* AtlasTextures::FindSurface(std::string_view imageFile) {
    const Picture* picture = Lookup(imageFile);
    return picture != nullptr ? picture->surface : nullptr;
}

const AtlasTextures::Picture* AtlasTextures::Load(const std::string& file, std::string& error) {
    // Without a renderer nothing is recorded, so the same file can still load after LoadAll.
    if (_renderer == nullptr) return nullptr;
    Picture picture;
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
        // Conversion gives every kept surface one pixel layout whatever the file held. The loaded
        // original is freed even if conversion fails.
        picture.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
    if (picture.surface != nullptr) picture.texture = SDL_CreateTextureFromSurface(_renderer, picture.surface);
    if (picture.texture == nullptr) {
        error = picture.surface != nullptr ? SDL_GetError() : IMG_GetError();
        if (picture.surface != nullptr) SDL_FreeSurface(picture.surface);
        // Remembered as missing, so a broken image is not read again every frame.
        return &_pictures.emplace(file, Picture{}).first->second;
    }
    // Blits from the surface copy its pixels, alpha included, while the texture blends when drawn.
    SDL_SetSurfaceBlendMode(picture.surface, SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    // Icons are drawn at many sizes; smooth scaling keeps their edges clean.
    SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
    return &(_pictures[file] = picture);
}

void AtlasTextures::Clear() {
    for (auto& [file, picture] : _pictures) {
        if (picture.texture != nullptr) SDL_DestroyTexture(picture.texture);
        if (picture.surface != nullptr) SDL_FreeSurface(picture.surface);
    }
    _pictures.clear();
}

}  // namespace Render
