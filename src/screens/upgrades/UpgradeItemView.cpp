/*
 * Runs one upgrade row through delegates supplied by its setup, so the row holds no upgrade rules
 * of its own. Setup stores them and fills the texts; a tap runs the upgrade action and refreshes
 * those texts. Every delegate is called with the row's stat type, and a missing one is tolerated.
 */
#include "screens/upgrades/UpgradeItemView.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/buttons/GameButtonWithText.h"

namespace Game::Ui::Upgrades {

void UpgradeItemView::Setup(const UpgradeItemViewSetup& setup) {
    _statType = setup.StatType;
    _upgradeAction = setup.UpgradeAction;
    _canBuyUpgrade = setup.CanBuyUpgradeDelegate;
    _getCurrentUpgradeValue = setup.GetCurrentUpgradeValueDelegate;
    _getNextUpgradeValue = setup.GetNextUpgradeValueDelegate;
    _getResourcePriceModel = setup.GetResourcePriceModelDelegate;
    headerText->SetText(setup.Name);
    iconImage->SetSprite(setup.IconSprite);
    CheckValues();
    // A repeated Setup replaces the delegates but keeps the one click handler, so a tap still buys
    // once.
    if (!_subscribed) {
        upgradeButton->ClickEvent.Add(this, &UpgradeItemView::OnUpgradeTap);
        _subscribed = true;
    }
}

void UpgradeItemView::CheckValues() {
    // A missing getter counts as a value of 0.
    const float current = _getCurrentUpgradeValue ? _getCurrentUpgradeValue(_statType) : 0.0f;
    const float next = _getNextUpgradeValue ? _getNextUpgradeValue(_statType) : 0.0f;
    amountText->SetText(Engine::Label::FormatNumbers("{0} ", {current}) + Engine::Label::FormatNumbers("-> {0}", {next}));
    const auto price = _getResourcePriceModel ? _getResourcePriceModel(_statType) : std::nullopt;
    // A price of 50 shows as "50"; a missing getter or an empty result leaves the button without
    // text.
    upgradeButton->SetText(price ? std::to_string(price->ResourceAmount) : std::string());
}

void UpgradeItemView::CheckButtonAvailability() {
    // Without the delegate, the button keeps its current interactable state.
    if (_canBuyUpgrade) upgradeButton->SetInteractable(_canBuyUpgrade(_statType));
}

void UpgradeItemView::OnUpgradeTap() {
    if (_upgradeAction) _upgradeAction(_statType);
    CheckValues();
}

void UpgradeItemView::OnDestroy() {
    if (_subscribed && upgradeButton != nullptr) upgradeButton->ClickEvent.Remove(this, &UpgradeItemView::OnUpgradeTap);
}

void UpgradeItemView::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("headerText", headerText);
    fields.Add("amountText", amountText);
    fields.Add("iconImage", iconImage);
    fields.Add("upgradeButton", upgradeButton);
}

}  // namespace Game::Ui::Upgrades
