/*
 * Turns a click on the give button into an AddResource call. Awake resolves the resources system,
 * subscribes Give and sets up the two widgets; Give then reads the chosen type and the typed
 * amount, and OnDestroy unsubscribes.
 */
#include "screens/cheats/GiveResourceCheat.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "core/models/ResourceType.h"
#include "core/services/SL.h"
#include "economy/resources/IResourcesSystem.h"
#include "screens/buttons/GameButton.h"
#include "screens/cheats/CheatEnumParameterWidget.h"
#include "screens/cheats/CheatInputParameterWidget.h"

namespace Game::Ui::Cheats {
namespace {

bool TryParseInt32(const std::string& text, std::int32_t& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be the number: "250" and "-5" pass, "12a" leaves ptr short of end, and
    // "3000000000" is out of range for 32 bits. from_chars accepts neither leading spaces nor a
    // plus sign.
    return error == std::errc() && ptr == end && !text.empty();
}

}  // namespace

void GiveResourceCheat::Awake() {
    _resourcesSystem = &Services::SL::Resolve<IResourcesSystem>();
    giveButton->ClickEvent.Add(this, &GiveResourceCheat::Give);
    resourcesWidget->Init<Models::ResourceType>();
    inputWidget->Init(Engine::InputContentType::IntegerNumber);
}

void GiveResourceCheat::OnDestroy() {
    if (giveButton != nullptr) giveButton->ClickEvent.Remove(this, &GiveResourceCheat::Give);
}

void GiveResourceCheat::Give() {
    const auto type = resourcesWidget->GetCurrentValue<Models::ResourceType>();
    std::int32_t amount = 0;
    if (TryParseInt32(inputWidget->GetCurrentValue(), amount)) _resourcesSystem->AddResource(type, amount);
}

void GiveResourceCheat::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("resourcesWidget", resourcesWidget);
    fields.Add("inputWidget", inputWidget);
    fields.Add("giveButton", giveButton);
}

}  // namespace Game::Ui::Cheats
