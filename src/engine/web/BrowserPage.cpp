/*
 * Turns the browser's visibility and unload events into pause and resume calls for the game. Both
 * callbacks and the first check go through SetPaused, which drops repeats by means of one shared
 * flag.
 */
#include "engine/web/BrowserPage.h"

#include <emscripten/html5.h>

#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Settings.h"

namespace Engine {
namespace {

bool paused = false;
bool watching = false;

void SetPaused(bool value) {
    // Hiding and then closing a page raises two events, but the pause is delivered once.
    if (paused == value) return;
    paused = value;
    Debug::Log(value ? "[Web] Page hidden: the game pauses" : "[Web] Page shown: the game resumes");
    FrameLoop::DeliverPause(value);
    // Saved after the pause is delivered, so settings changed by its handlers are included.
    if (value) Settings::Save();
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    SetPaused(event->hidden != 0);
    return EM_FALSE;
}

// Closing a visible page: a last pause, so the game saves. No question to the user.
const char* OnBeforeUnload(int, const void*, void*) {
    SetPaused(true);
    return nullptr;
}

}  // namespace

void BrowserPage::WatchLifeCycle() {
    // Repeated calls register nothing more.
    if (watching) return;
    watching = true;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &OnVisibilityChange);
    emscripten_set_beforeunload_callback(nullptr, &OnBeforeUnload);
    EmscriptenVisibilityChangeEvent state{};
    // A page opened in the background raises no change event for being hidden already, so the
    // state is read once here.
    if (emscripten_get_visibility_status(&state) == EMSCRIPTEN_RESULT_SUCCESS && state.hidden != 0) SetPaused(true);
}

bool BrowserPage::IsPaused() { return paused; }

}  // namespace Engine
