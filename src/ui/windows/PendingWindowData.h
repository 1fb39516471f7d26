#pragma once

#include <functional>
#include <typeindex>

namespace Velto::Windows {

// One request waiting in the windows manager's queue.
struct PendingWindowData {
    std::type_index WindowType = typeid(void);
    // Copied from the window's template when queued.
    float Importance = 0.0f;
    std::function<void()> OpenWindowAction;
};

}  // namespace Velto::Windows
