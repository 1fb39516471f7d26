#pragma once

#include <vector>

#include "engine/scene/Handle.h"
#include "screens/upgrades/UpgradesWindowSetup.h"
#include "ui/windows/Window.h"

namespace Engine {
class Transform;
}

namespace Game::Ui::Upgrades {

class UpgradeItemView;

// The list of upgrade tracks, one row per track in config order.
class UpgradesWindow : public Velto::Windows::Window<UpgradesWindowSetup> {
public:
    // The row copied once per track; kept inactive in the template.
    UpgradeItemView* itemViewTemplate = nullptr;
    Engine::Transform* itemsParent = nullptr;

    void Setup(const UpgradesWindowSetup& setup) override;

    const std::vector<Engine::Handle<UpgradeItemView>>& Rows() const { return _rows; }

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    void ClearRows();

    std::vector<Engine::Handle<UpgradeItemView>> _rows;
};

}  // namespace Game::Ui::Upgrades
