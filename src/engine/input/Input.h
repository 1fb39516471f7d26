#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/PointerEvent.h"
#include "engine/math/Vector2.h"

namespace Engine {

// Pointer and keyboard state. Backends queue events at any time; the Input
// phase of the next frame applies them, so "went down this frame" holds for
// exactly that frame. Pointer events are handed to the pointer router (the UI
// event system) in the order they were queued.
class Input {
public:
    // The mouse; every other id is a finger.
    static constexpr int MousePointerId = -1;

    static void QueuePointerDown(float x, float y, int pointerId);
    static void QueuePointerMove(float x, float y, int pointerId);
    static void QueuePointerUp(float x, float y, int pointerId);
    static void QueueKeyDown(Key key);
    static void QueueKeyUp(Key key);
    // Typed text (UTF-8), for focused input fields.
    static void QueueText(std::string_view utf8);

    static bool GetKeyDown(Key key);
    static bool GetKeyDownByName(std::string_view name);
    static bool GetKey(Key key);  // held
    static std::optional<Key> KeyFromName(std::string_view name) { return Engine::KeyFromName(name); }

    // Fingers on the screen in this frame, counting those lifted in it (so a
    // click released while another finger is down sees two). The mouse is
    // not a touch.
    static int TouchCount();
    static bool IsPointerDown(int pointerId);
    // Last known position of the mouse or of the most recent finger.
    static Vector2 PointerPosition();
    // Text typed this frame.
    static const std::string& TextThisFrame();
    // Pointer events applied this frame, in order.
    static const std::vector<PointerEvent>& PointerEventsThisFrame();

    using PointerRouter = void (*)(const PointerEvent&);
    static void SetPointerRouter(PointerRouter router);

    // Applies queued events; the frame loop calls it in the Input phase.
    static void ApplyQueued();
    static void ResetForTests();
};

}  // namespace Engine
