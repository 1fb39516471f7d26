#include "engine/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>

namespace Engine {

bool SdlScreenshot::Save(SDL_Renderer& renderer, const std::string& path, std::string& error) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(&renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        error = fmt::format("the frame has no size: {0}", SDL_GetError());
        return false;
    }
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24), &SDL_FreeSurface);
    if (!surface) {
        error = fmt::format("no memory for the picture: {0}", SDL_GetError());
        return false;
    }
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
        error = fmt::format("cannot read the frame: {0}", SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        error = fmt::format("cannot write {0}: {1}", path, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace Engine
