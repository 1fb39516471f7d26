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
    // The same picture as 32-bit ARGB pixels, for composing cached images.
    SDL_Surface* FindSurface(std::string_view imageFile);
    void Clear();

private:
    struct Picture {
        SDL_Texture* texture = nullptr;
        SDL_Surface* surface = nullptr;
    };
    const Picture* Load(const std::string& file, std::string& error);
    const Picture* Lookup(std::string_view imageFile);

    SDL_Renderer* _renderer = nullptr;
    std::map<std::string, Picture, std::less<>> _pictures;
};

}  // namespace Render
