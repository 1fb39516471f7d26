#pragma once

#include "ui/windows/BaseWindow.h"
#include "ui/windows/WindowSetup.h"

namespace Velto::Windows {

// A window opened with a TSetup.
template <class TSetup>
class Window : public BaseWindow {
public:
    using SetupType = TSetup;

    // Fills a new window from its setup.
    virtual void Setup(const TSetup& setup) = 0;
    // Fills a window that is already shown; by default as a new one.
    virtual void ReSetup(const TSetup& setup) { Setup(setup); }
};

}  // namespace Velto::Windows
