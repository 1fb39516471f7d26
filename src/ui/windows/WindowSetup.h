#pragma once

namespace Velto::Windows {

// The data a window is opened with. Each window class names its own setup type.
class WindowSetup {
public:
    virtual ~WindowSetup() = default;

    class Empty;
};

// A setup with no data; one shared instance serves every such window.
class WindowSetup::Empty final : public WindowSetup {
public:
    static const Empty Instance;
};

}  // namespace Velto::Windows
