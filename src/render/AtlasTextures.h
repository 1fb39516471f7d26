#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Render {

// The sprite atlases' images as textures, by image path.
class AtlasTextures {
public:
    AtlasTextures() = default;
    ~AtlasTextures();
    AtlasTextures(const AtlasTextures&) = delete;
    AtlasTextures& operator=(const AtlasTextures&) = delete;

    // Loads the image of every atlas in the asset catalog. False with `error`
    // naming the atlas and its missing or broken image.
    bool LoadAll(SDL_Renderer& renderer, std::string& error);
    // The texture of an image file, loaded on first use; nullptr when it cannot be.
    SDL_Texture* Find(std::string_view imageFile);
    void Clear();

private:
    SDL_Texture* Load(const std::string& file, std::string& error);

    SDL_Renderer* _renderer = nullptr;
    std::map<std::string, SDL_Texture*, std::less<>> _textures;
};

}  // namespace Render
