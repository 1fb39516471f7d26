/*
 * Registers two component types by name, each with a function that fills its windowTemplates list
 * from template data. Both lists end in the manager's AddWindowTemplates, called from Init for the
 * manager and from Awake for the additional templates.
 */
#include "ui/windows/WindowsComponents.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "ui/windows/AdditionalWindowTemplates.h"
#include "ui/windows/WindowsManager.h"

namespace Velto::Windows {

void RegisterWindowsComponents() {
    using Engine::ComponentRegistry;
    using Engine::FieldReader;
    ComponentRegistry::Register<WindowsManager>("WindowsManager", [](WindowsManager& manager, const FieldReader& f) {
        f.Read("windowTemplates", manager.windowTemplates);
    });
    ComponentRegistry::Register<AdditionalWindowTemplates>(
        "AdditionalWindowTemplates",
        [](AdditionalWindowTemplates& additional, const FieldReader& f) {
            f.Require("windowTemplates", additional.windowTemplates);
        });
}

}  // namespace Velto::Windows
