#pragma once

#include <SDL.h>

#include "engine/input/Key.h"

namespace Engine {

// The engine's key for an SDL key code; Key::None for keys the game ignores.
Key KeyFromSdl(SDL_Keycode code);

}  // namespace Engine
