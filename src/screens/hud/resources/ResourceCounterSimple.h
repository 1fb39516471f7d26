#pragma once

#include "economy/resources/ResourceStandardSetup.h"
#include "screens/hud/resources/ResourceCounter.h"

namespace Engine {
class Label;
}

namespace Game::Ui::Hud {

// The amount as plain digits, rewritten only when it changes.
class ResourceCounterSimple : public ResourceCounterBase<ResourceStandardSetup> {
public:
    Engine::Label* amountText = nullptr;

protected:
    void Initialize() override;
    void Update() override;
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override { fields.Add("amountText", amountText); }
};

}  // namespace Game::Ui::Hud
