#pragma once

#include <string>

struct SDL_Renderer;

namespace Engine {

// Saves what the renderer holds now (drawn, not yet presented) as a PNG.
class SdlScreenshot {
public:
    static bool Save(SDL_Renderer& renderer, const std::string& path, std::string& error);
};

}  // namespace Engine
