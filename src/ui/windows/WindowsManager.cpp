#include "ui/windows/WindowsManager.h"

namespace Velto::Windows {

Tools::CallbackList<void(std::type_index, WindowState)> WindowsManager::WindowStateChangedEvent;

}  // namespace Velto::Windows
