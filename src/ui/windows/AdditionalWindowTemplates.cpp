#include "ui/windows/AdditionalWindowTemplates.h"

#include "tools/log/Log.h"
#include "ui/windows/WindowsManager.h"

namespace Velto::Windows {

void AdditionalWindowTemplates::Awake() {
    // Asking the persistent singleton for its instance would create one.
    WindowsManager* manager = Tools::ComponentSingleton<WindowsManager>::Instance();
    if (manager == nullptr) {
        Tools::Log::Log::Error(this, "WindowsManager must be instantiated first");
        return;
    }
    manager->AddWindowTemplates(windowTemplates);
}

}  // namespace Velto::Windows
