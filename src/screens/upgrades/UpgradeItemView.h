#pragma once

#include "screens/upgrades/UpgradeItemViewSetup.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Game::Ui {
class GameButtonWithText;
}

namespace Game::Ui::Upgrades {

// One row of the upgrades window: the track's name and icon, "current ->
// next" value, and a buy button with the price that is enabled only while
// the player can afford it. The texts change when the row is set up and
// after a tap on it; the button follows affordability every frame.
class UpgradeItemView : public Velto::Tools::RequiredFieldsComponent {
public:
    Engine::Label* headerText = nullptr;
    Engine::Label* amountText = nullptr;
    Engine::Image* iconImage = nullptr;
    GameButtonWithText* upgradeButton = nullptr;

    void Setup(const UpgradeItemViewSetup& setup);
    void CheckValues();
    void CheckButtonAvailability();
    void OnUpgradeTap();

    Models::StatType StatType() const { return _statType; }

protected:
    void Update() override { CheckButtonAvailability(); }
    void OnDestroy() override;
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    Models::StatType _statType = Models::StatType::Attack;
    UpgradeActionDelegate _upgradeAction;
    CanBuyUpgrade _canBuyUpgrade;
    GetUpgradeValue _getCurrentUpgradeValue;
    GetUpgradeValue _getNextUpgradeValue;
    GetResourcePriceModel _getResourcePriceModel;
    bool _subscribed = false;
};

}  // namespace Game::Ui::Upgrades
