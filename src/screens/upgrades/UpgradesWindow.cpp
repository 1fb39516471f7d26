/*
 * Builds the list of upgrade rows under itemsParent by copying the template once per upgrade view.
 * Setup clears the old rows, fills and records the new ones, then arranges the layout. The rows
 * share the window's delegates and differ by stat type, name and icon.
 */
#include "screens/upgrades/UpgradesWindow.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "screens/upgrades/UpgradeItemView.h"

namespace Game::Ui::Upgrades {

void UpgradesWindow::Setup(const UpgradesWindowSetup& setup) {
    // Built afresh each time, so a second set-up never doubles the rows.
    ClearRows();
    // The view pointers are read only during this loop; each row setup takes copies of the type,
    // name and icon pointer.
    for (const Models::Upgrades::UpgradeView* view : setup.UpgradeViews) {
        UpgradeItemView& row = Engine::Instantiate(*itemViewTemplate, *itemsParent);
        // Rows are found by their track's name (scripts tap "Attack/BuyButton").
        row.GetSceneObject().SetName(std::string(Models::ToString(view->Type)));
        // Copies of the inactive template need switching on.
        row.GetSceneObject().SetActive(true);
        UpgradeItemViewSetup rowSetup;
        rowSetup.StatType = view->Type;
        rowSetup.Name = view->NameLoc.Value();
        rowSetup.IconSprite = setup.GetIconSprite(*view);
        rowSetup.UpgradeAction = setup.UpgradeAction;
        rowSetup.CanBuyUpgradeDelegate = setup.CanBuyUpgradeDelegate;
        rowSetup.GetCurrentUpgradeValueDelegate = setup.GetCurrentUpgradeValueDelegate;
        rowSetup.GetNextUpgradeValueDelegate = setup.GetNextUpgradeValueDelegate;
        rowSetup.GetResourcePriceModelDelegate = setup.GetResourcePriceModelDelegate;
        row.Setup(rowSetup);
        // Kept as a handle, so ClearRows can pass over a row that no longer exists.
        _rows.emplace_back(&row);
    }
    // In place at once, not only after this frame's updates.
    if (auto* layout = itemsParent->GetSceneObject().GetComponent<Engine::VerticalLayoutGroup>()) layout->Arrange();
}

void UpgradesWindow::ClearRows() {
    for (const auto& handle : _rows) {
        if (UpgradeItemView* row = handle.Get()) {
            // Switched off first, so the old row is inactive before the new ones are laid out,
            // whenever its destruction takes effect.
            row->GetSceneObject().SetActive(false);
            Engine::SceneObject::Destroy(row->GetSceneObject());
        }
    }
    _rows.clear();
}

void UpgradesWindow::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("itemViewTemplate", itemViewTemplate);
    fields.Add("itemsParent", itemsParent);
}

}  // namespace Game::Ui::Upgrades
