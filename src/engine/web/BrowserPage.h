#pragma once

namespace Engine {

// The page's life cycle as application events. A page that is hidden (tab
// switched, browser sent away, phone locked) or closed counts as the
// application pausing, which saves the game; showing it again resumes. The
// browser stops animation frames of a hidden page, so these events are
// delivered at once rather than queued for a frame that would not come.
class BrowserPage {
public:
    static void WatchLifeCycle();
    static bool IsPaused();
};

}  // namespace Engine
