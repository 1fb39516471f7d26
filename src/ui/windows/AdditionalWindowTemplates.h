#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "tools/components/RequiredFieldsComponent.h"
#include "ui/windows/BaseWindow.h"

namespace Velto::Windows {

// Adds further window templates to the windows manager when it is created
// (a scene or feature that brings windows of its own).
class AdditionalWindowTemplates : public Tools::RequiredFieldsComponent {
public:
    std::vector<Engine::Handle<BaseWindow>> windowTemplates;

protected:
    void Awake() override;
};

}  // namespace Velto::Windows
