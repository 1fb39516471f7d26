/*
 * Reads the renderer's output into a 24-bit surface, encodes that as PNG into a string in memory,
 * then hands the finished bytes to OutputFile. The path is not touched until encoding has
 * succeeded, so an earlier failure leaves the destination alone.
 */
#include "engine/sdl/SdlScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/platform/OutputFile.h"

namespace Engine {
namespace {

// An SDL stream that collects what is written, so the picture reaches the
// disk through OutputFile (never renamed over a pipe or a device).
SDL_RWops* CollectingStream(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) return nullptr;
    // The stream only borrows the string, which must outlive it.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto size = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        // Writes only append, so the current position and the end are both the string's size; real
        // moves get -1.
        return offset == 0 && whence != RW_SEEK_SET ? size : -1;  // telling only
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        // SDL expects the number of items back, not bytes: size 4 and count 10 append 40 bytes and
        // return 10.
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

}  // namespace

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
    // Passes the surface's own pitch because SDL may pad rows: 5 pixels need 15 bytes but can
    // occupy 16.
    if (SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) != 0) {
        error = fmt::format("cannot read the frame: {0}", SDL_GetError());
        return false;
    }
    std::string png;
    SDL_RWops* stream = CollectingStream(png);
    // The final 1 makes SDL_image close the stream, which runs the close callback and frees it, so
    // nothing is released here.
    if (stream == nullptr || IMG_SavePNG_RW(surface.get(), stream, 1) != 0) {
        error = fmt::format("cannot write {0}: {1}", path, IMG_GetError());
        return false;
    }
    std::string why;
    if (!OutputFile::Write(path, png, &why)) {
        error = why;
        return false;
    }
    return true;
}

}  // namespace Engine
