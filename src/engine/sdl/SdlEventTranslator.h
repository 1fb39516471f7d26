#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

namespace Engine {

// Turns SDL events into the engine's input and application events: the left
// mouse button and fingers become pointers (the mouse is
// Input::MousePointerId, fingers get small ids from 0), keys and typed text
// go to Input, and minimising, losing focus or going to the background pause
// the game at once (no frame runs while paused), coming back resumes it.
// Positions are drawable pixels with the origin at the bottom-left corner.
class SdlEventTranslator {
public:
    // Window size in points and drawable size in pixels (they differ on high-DPI screens).
    void SetSurface(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    void Handle(const SDL_Event& event);

    bool CloseRequested() const { return _closeRequested; }
#ifdef __EMSCRIPTEN__
    // A page that lost the focus is still on screen; the browser pauses the
    // game only when the page is hidden (engine/web/BrowserPage).
    bool IsPaused() const { return _minimized || _background; }
#else
    bool IsPaused() const { return _minimized || _background || !_focused; }
#endif
    // Set when the window changed size; the backend reads the new size and clears it.
    bool TakeSurfaceChanged();
    // Set when the window must be drawn again (uncovered while paused).
    bool TakeExposed();

    static constexpr int MaxFingers = 10;

private:
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event, bool down);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event, bool down);
    void UpdatePause(bool wasPaused);
    float PixelX(float windowX) const { return windowX * _scaleX; }
    float PixelY(float windowY) const { return static_cast<float>(_pixelHeight) - windowY * _scaleY; }
    int FingerSlot(SDL_FingerID finger, bool claim);

    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    int _pixelWidth = 1;
    int _pixelHeight = 1;
    std::array<SDL_FingerID, MaxFingers> _fingers{};
    std::array<bool, MaxFingers> _fingerUsed{};
    bool _minimized = false;
    bool _background = false;
    bool _focused = true;
    bool _closeRequested = false;
    bool _surfaceChanged = false;
    bool _exposed = false;
};

}  // namespace Engine
