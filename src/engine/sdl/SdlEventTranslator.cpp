/*
 * Sorts SDL events into queued input, which goes to Input, and state flags, which the backend
 * reads between frames. Coordinates are converted on the way, using the sizes last given to
 * SetSurface, so that call must come before pointer events and again after a resize. Pause is not
 * stored but derived from the minimized, background and focus flags, and compared before and after
 * each event. Changes of focus and pause are delivered to FrameLoop straight from the event, not
 * queued.
 */
#include "engine/sdl/SdlEventTranslator.h"

#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/sdl/SdlKeys.h"

namespace Engine {

void SdlEventTranslator::SetSurface(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    _pixelWidth = pixelWidth > 0 ? pixelWidth : 1;
    _pixelHeight = pixelHeight > 0 ? pixelHeight : 1;
    // Pixels per point: a window 540 points wide with 1080 drawable pixels gives 2. Sizes of zero
    // or less fall back to 1, which avoids a division by zero.
    _scaleX = windowWidth > 0 ? static_cast<float>(_pixelWidth) / static_cast<float>(windowWidth) : 1.0f;
    _scaleY = windowHeight > 0 ? static_cast<float>(_pixelHeight) / static_cast<float>(windowHeight) : 1.0f;
}

// Reading clears the flag, so several size events handled before one read lead to a single
// refresh.
bool SdlEventTranslator::TakeSurfaceChanged() {
    const bool changed = _surfaceChanged;
    _surfaceChanged = false;
    return changed;
}

bool SdlEventTranslator::TakeExposed() {
    const bool exposed = _exposed;
    _exposed = false;
    return exposed;
}

void SdlEventTranslator::Handle(const SDL_Event& event) {
    // Taken before the switch, which may change the flags; UpdatePause needs the old state to
    // detect a change.
    const bool wasPaused = IsPaused();
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // Just recorded here, and not reset by later events; the backend checks it after
            // polling and ends the loop.
            _closeRequested = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            _background = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            _background = false;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            // Fingers also arrive as mouse events; they are handled as fingers.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Input::QueuePointerMove(PixelX(static_cast<float>(event.motion.x)),
                                        PixelY(static_cast<float>(event.motion.y)), Input::MousePointerId);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            // Typed text travels apart from key presses, so layouts and input methods can produce
            // characters that no single key stands for.
            Input::QueueText(event.text.text);
            break;
        default:
            break;
    }
    UpdatePause(wasPaused);
}

void SdlEventTranslator::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            _closeRequested = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            _minimized = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            _minimized = false;
            // The size may have changed while the window was hidden, so it is read again.
            _surfaceChanged = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Checked against the old state so that a repeated event is not delivered twice. Focus
            // is delivered before the flag changes, and so before the pause that UpdatePause may
            // send afterwards.
            if (_focused) FrameLoop::DeliverFocus(false);
            _focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!_focused) FrameLoop::DeliverFocus(true);
            _focused = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            // SDL can send both events for one resize; setting flags makes the second harmless.
            // The exposed flag gets a paused window redrawn at its new size.
            _surfaceChanged = true;
            _exposed = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            _exposed = true;
            break;
        default:
            break;
    }
}

// No frame runs while paused, so the pause is delivered at once: the game
// saves before the window goes away, as a phone does.
void SdlEventTranslator::UpdatePause(bool wasPaused) {
    const bool paused = IsPaused();
    // Several reasons can hold at once. Minimizing and then losing focus pauses once, and the game
    // resumes when the last reason is gone.
    if (paused != wasPaused) FrameLoop::DeliverPause(paused);
}

void SdlEventTranslator::HandleMouseButton(const SDL_MouseButtonEvent& event, bool down) {
    // Mouse events that SDL makes from touches are dropped, since the finger events already cover
    // them; buttons other than the left are ignored.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    const float x = PixelX(static_cast<float>(event.x));
    // SDL counts y downward from the top. With 1920 drawable pixels and a scale of 2, window y =
    // 100 becomes 1920 - 200 = 1720.
    const float y = PixelY(static_cast<float>(event.y));
    if (down) {
        Input::QueuePointerDown(x, y, Input::MousePointerId);
    } else {
        Input::QueuePointerUp(x, y, Input::MousePointerId);
    }
}

// Maps SDL's arbitrary finger ids to small pointer ids that stay fixed while the finger is down.
// If fingers hold slots 0 and 1 and the first lifts, the second keeps 1 and the next new finger
// gets 0.
int SdlEventTranslator::FingerSlot(SDL_FingerID finger, bool claim) {
    for (int i = 0; i < MaxFingers; ++i) {
        // The used flag must be checked as well, because a released slot still contains its old
        // finger id.
        if (_fingerUsed[static_cast<std::size_t>(i)] && _fingers[static_cast<std::size_t>(i)] == finger) return i;
    }
    // Moves and lifts do not claim a slot, so those of a finger that never got one are ignored.
    if (!claim) return -1;
    for (int i = 0; i < MaxFingers; ++i) {
        if (!_fingerUsed[static_cast<std::size_t>(i)]) {
            _fingerUsed[static_cast<std::size_t>(i)] = true;
            _fingers[static_cast<std::size_t>(i)] = finger;
            return i;
        }
    }
    return -1;  // more fingers than a screen reports: ignored
}

void SdlEventTranslator::HandleFinger(const SDL_TouchFingerEvent& event) {
    const float x = event.x * static_cast<float>(_pixelWidth);
    // Finger positions are fractions of the window from 0 to 1, so they scale by the drawable size
    // directly. On a height of 1920, y = 0.25 from the top becomes 0.75 * 1920 = 1440 from the
    // bottom.
    const float y = (1.0f - event.y) * static_cast<float>(_pixelHeight);
    const int slot = FingerSlot(event.fingerId, event.type == SDL_FINGERDOWN);
    if (slot < 0) return;
    if (event.type == SDL_FINGERDOWN) {
        Input::QueuePointerDown(x, y, slot);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::QueuePointerMove(x, y, slot);
    } else {
        Input::QueuePointerUp(x, y, slot);
        // Freed after the lift is queued, so the event still carries the finger's id and the slot
        // can serve the next touch.
        _fingerUsed[static_cast<std::size_t>(slot)] = false;
    }
}

void SdlEventTranslator::HandleKey(const SDL_KeyboardEvent& event, bool down) {
    // A held key repeats in SDL; the game wants the press once.
    if (event.repeat != 0) return;
    // Looks up the key by its meaning in the current keyboard layout, not by its physical place.
    // Keys without an engine counterpart give Key::None and are dropped.
    const Key key = KeyFromSdl(event.keysym.sym);
    if (key == Key::None) return;
    if (down) {
        Input::QueueKeyDown(key);
    } else {
        Input::QueueKeyUp(key);
    }
}

}  // namespace Engine
