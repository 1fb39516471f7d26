#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/camera/Camera.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "render/FrameRenderer.h"

namespace RenderTests {

// A software renderer drawing into a surface of the screen's size, with the
// renderer set up on it; no window is needed.
class RenderTestCanvas {
public:
    RenderTestCanvas(int width, int height) {
        Engine::FrameLoop::ResetForTests();
        Engine::Screen::SetSize(width, height);
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        renderer = SDL_CreateSoftwareRenderer(surface.get());
    }
    ~RenderTestCanvas() {
        frame.Release();
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
        Engine::SceneManager::Reset();
        Engine::FrameLoop::ResetForTests();
        Engine::Screen::SetSize(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight);
    }
    RenderTestCanvas(const RenderTestCanvas&) = delete;
    RenderTestCanvas& operator=(const RenderTestCanvas&) = delete;

    bool Init(std::string& error, Render::RenderFailure& failure) { return frame.Init(*renderer, error, failure); }
    // Fresh assets, the renderer set up, then an empty scene named `scene`.
    bool Start(const char* scene, std::string& error) {
        Engine::AssetCatalog::ResetForTests();
        Render::RenderFailure failure{};
        if (!Init(error, failure)) return false;
        Engine::SceneManager::CreateScene(scene);
        return true;
    }
    void Draw() { frame.DrawFrame(*renderer); }

    // Colour at a window pixel (origin top-left).
    SDL_Color At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        const Uint8* p = row + x * 4;
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }
    // Pixels in a window rectangle for which `match` holds.
    template <class Match>
    int Count(SDL_Rect area, Match match) const {
        int n = 0;
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) n += match(At(x, y)) ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, &SDL_FreeSurface};
    SDL_Renderer* renderer = nullptr;
    Render::FrameRenderer frame;
};

// The room's camera: above and behind the origin, looking down at 45°.
inline Engine::SceneObject& MainCamera(const Engine::Color& background) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Main Camera");
    object.GetTransform().SetPosition({0.0f, 10.0f, -10.0f});
    object.GetTransform().SetEulerAngles({45.0f, 0.0f, 0.0f});
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.orthographicSize = 5.0f;
    camera.backgroundColor = background;
    return object;
}

}  // namespace RenderTests
