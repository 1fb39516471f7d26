#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Game::Ui::Cheats {

class CheatEnumParameterWidget;

// Shows one cheat page at a time, chosen by name in a drop-down. The pages
// are the direct children of pagesParent, in hierarchy order.
class CheatPagesController : public Velto::Tools::RequiredFieldsComponent {
public:
    CheatEnumParameterWidget* enumParameterWidget = nullptr;
    Engine::SceneObject* pagesParent = nullptr;

    void Init();

    const std::vector<Engine::Handle<Engine::SceneObject>>& Pages() const { return _pageObjects; }

protected:
    void OnDestroy() override;
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    void SwitchPage(int index);

    std::vector<Engine::Handle<Engine::SceneObject>> _pageObjects;
    bool _subscribed = false;
};

}  // namespace Game::Ui::Cheats
