/*
 * Adds a label to the game button; setting a text also activates the label's object, and without a
 * label the call does nothing.
 */
#include "screens/buttons/GameButtonWithText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace Game::Ui {

void GameButtonWithText::SetText(const std::string& text) {
    if (labelText == nullptr) return;
    labelText->GetSceneObject().SetActive(true);
    labelText->SetText(text);
}

void GameButtonWithText::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    GameButton::DeclareFields(fields);
    fields.Add("labelText", labelText);
}

}  // namespace Game::Ui
