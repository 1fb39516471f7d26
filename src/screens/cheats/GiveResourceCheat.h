#pragma once

#include "tools/components/RequiredFieldsComponent.h"

namespace Game {
class IResourcesSystem;
}

namespace Game::Ui {
class GameButton;
}

namespace Game::Ui::Cheats {

class CheatEnumParameterWidget;
class CheatInputParameterWidget;

// The cheat page that gives any amount of any resource.
class GiveResourceCheat : public Velto::Tools::RequiredFieldsComponent {
public:
    CheatEnumParameterWidget* resourcesWidget = nullptr;
    CheatInputParameterWidget* inputWidget = nullptr;
    GameButton* giveButton = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    // Adds the typed amount of the chosen resource; a text that is not a
    // 32-bit integer gives nothing.
    void Give();

    IResourcesSystem* _resourcesSystem = nullptr;
};

}  // namespace Game::Ui::Cheats
