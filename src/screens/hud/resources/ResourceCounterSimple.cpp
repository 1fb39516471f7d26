/*
 * Shows a resource amount as digits: the setup's CurrentAmount at initialization, then the model's
 * ResourceValue on updates, skipping whichever source is absent.
 */
#include "screens/hud/resources/ResourceCounterSimple.h"

#include <string>

#include "engine/ui/Label.h"
#include "ui/bindings/RichTextExtensions.h"

namespace Game::Ui::Hud {

void ResourceCounterSimple::Initialize() {
    if (Setup()) amountText->SetText(std::to_string(Setup()->CurrentAmount));
}

void ResourceCounterSimple::Update() {
    if (ResourceCounterModel* model = Model()) RichTextExtensions::SetText(*amountText, model->ResourceValue, "{0}");
}

}  // namespace Game::Ui::Hud
