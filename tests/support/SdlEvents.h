#pragma once

#include <SDL.h>

namespace TestSupport {

// SDL events as the window system would report them, for tests that feed the
// translator directly or push them onto SDL's queue.
inline SDL_Event SdlWindowEvent(Uint8 kind) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    return e;
}

// A left-button event at window point (x, y), counted from the top-left.
inline SDL_Event SdlMouseEvent(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

}  // namespace TestSupport
