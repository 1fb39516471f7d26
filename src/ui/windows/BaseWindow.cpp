/*
 * Finds and keeps the window's controller when the window is created, and defines the shared empty
 * setup.
 */
#include "ui/windows/BaseWindow.h"

#include "engine/scene/SceneObject.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowSetup.h"

namespace Velto::Windows {

const WindowSetup::Empty WindowSetup::Empty::Instance{};

void BaseWindow::Awake() { _controller = Engine::Handle<WindowController>(GetComponent<WindowController>()); }

}  // namespace Velto::Windows
