#pragma once

#include "engine/scene/Handle.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Velto::Windows {

class WindowController;

// The component every window template carries. Its class is the window's
// identity for the windows manager; its importance ranks it in the queue.
class BaseWindow : public Tools::RequiredFieldsComponent {
public:
    // Higher opens first from the queue.
    float importance = 0.0f;

    float Importance() const { return importance; }
    // On the same scene object; found when the component is created.
    WindowController* Controller() const { return _controller.Get(); }

protected:
    void Awake() override;

private:
    Engine::Handle<WindowController> _controller;
};

}  // namespace Velto::Windows
