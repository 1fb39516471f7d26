/*
 * Finds the label on start and writes the localized text into it, then writes it again from the
 * language-change callback.
 */
#include "screens/localization/LocalizationRichText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace Game::Ui::Localization {

void LocalizationRichText::Start() {
    // The base call subscribes to language changes; without it the text would stay fixed.
    LocalizationUI::Start();
    _component = Engine::Handle<Engine::Label>(GetComponent<Engine::Label>());
    SetTextValue();
}

void LocalizationRichText::SetTextValue() {
    if (Engine::Label* label = _component.Get()) label->SetText(GetLocalization());
}

void LocalizationRichText::OnLocalizationChanged(const std::string&) { SetTextValue(); }

}  // namespace Game::Ui::Localization
