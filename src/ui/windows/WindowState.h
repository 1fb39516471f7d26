#pragma once

#include <cstdint>

namespace Velto::Windows {

// Stage of a window's open/close cycle; the numbers are part of the save-trigger contract.
enum class WindowState : std::int32_t {
    Closed = 0,
    Opening = 1,
    Opened = 2,
    Closing = 3,
    ReOpening = 4,
};

}  // namespace Velto::Windows
