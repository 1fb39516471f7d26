/*
 * Fills a drop-down with texts and relays its selections to the value-changed listeners by index
 * alone. The relay is connected in Awake and removed in OnDestroy.
 */
#include "screens/cheats/CheatEnumParameterWidget.h"

#include "engine/scene/SceneObject.h"
#include "screens/cheats/DropdownController.h"

namespace Game::Ui::Cheats {

void CheatEnumParameterWidget::Awake() {
    if (dropdownController != nullptr) {
        dropdownController->OnItemSelectedWithIndexEvent.Add(this, &CheatEnumParameterWidget::OnItemSelected);
    }
}

void CheatEnumParameterWidget::OnDestroy() {
    if (dropdownController != nullptr) {
        dropdownController->OnItemSelectedWithIndexEvent.Remove(this, &CheatEnumParameterWidget::OnItemSelected);
    }
}

void CheatEnumParameterWidget::Init(const std::vector<std::string>& values) {
    _values = values;
    // Clearing first lets Init be called again without old options staying in front of the new
    // ones. The controller must be set by now.
    dropdownController->Reset();
    dropdownController->AddItems(_values);
}

// Without a controller the result is an empty text, which GetCurrentValue hands to its parser like
// any other.
std::string CheatEnumParameterWidget::SelectedText() const {
    return dropdownController != nullptr ? dropdownController->GetCurrentItemText() : std::string();
}

void CheatEnumParameterWidget::OnItemSelected(int index, const std::string&) { _valueChanged.Invoke(index); }

void CheatEnumParameterWidget::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("title", title);
    fields.Add("dropdownController", dropdownController);
}

}  // namespace Game::Ui::Cheats
