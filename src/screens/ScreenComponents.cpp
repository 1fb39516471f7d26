/*
 * Ties component type names to functions that fill a component's fields from template data through
 * a FieldReader. RegisterScreenComponents runs the button, window and cheat groups, then the HUD
 * registration, then adds the localized label. Fields of a shared base go through a small helper
 * that the derived type's reader calls first. Enum fields are read in one of two ways: against a
 * table of names kept here, or through the models' own TryParse. Nothing is kept between calls in
 * this code; the results live in the ComponentRegistry.
 */
#include "screens/ScreenComponents.h"

#include <array>
#include <string_view>

#include "core/models/ResourceType.h"
#include "core/models/WindowType.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "screens/hud/resources/ResourceCounter.h"
#include "screens/buttons/AutoClicker.h"
#include "screens/buttons/ButtonScaleAnimation.h"
#include "screens/buttons/GameButtonWithText.h"
#include "screens/buttons/WindowButton.h"
#include "screens/cheats/CheatEnumParameterWidget.h"
#include "screens/cheats/CheatInputParameterWidget.h"
#include "screens/cheats/CheatPagesController.h"
#include "screens/cheats/CheatsWindow.h"
#include "screens/cheats/DropdownController.h"
#include "screens/cheats/GiveResourceCheat.h"
#include "screens/hud/HudComponents.h"
#include "screens/localization/LocalizationRichText.h"
#include "screens/upgrades/UpgradeItemView.h"
#include "screens/upgrades/UpgradesWindow.h"
#include "screens/windows/DefaultWindowController.h"

namespace Game::Ui {
namespace {

using Engine::ComponentRegistry;
using Engine::FieldReader;

// The names offered to ReadEnum for both ease fields of ButtonScaleAnimation. The size is written
// out, so a new name needs a larger number: too many entries do not compile, while too few leave
// null pointers at the end.
constexpr std::array<const char*, 16> EaseNames{"Linear",    "InSine",   "OutSine",   "InOutSine", "InQuad",  "OutQuad",
                                                "InOutQuad", "InCubic",  "OutCubic",  "InOutCubic", "InExpo", "OutExpo",
                                                "InOutExpo", "InBack",   "OutBack",   "InOutBack"};

// For enums whose names Models::TryParse knows. The lambda is needed because an overloaded or
// templated function cannot be passed by its bare name; inside it the type of `out` selects the
// right TryParse.
template <class E>
void ReadNamed(const FieldReader& f, std::string_view key, E& value) {
    f.ReadEnumParsed(key, value, [](std::string_view name, E& out) { return Models::TryParse(name, out); });
}

// Called by the readers of both GameButton and GameButtonWithText, so a base field added here is
// read for the two of them.
void ReadGameButton(GameButton& button, const FieldReader& f) { f.Read("contentTransform", button.contentTransform); }

// The same arrangement for windows: UpgradesWindow and CheatsWindow convert to BaseWindow here and
// share the one key.
void ReadWindow(Velto::Windows::BaseWindow& window, const FieldReader& f) { f.Read("importance", window.importance); }

void RegisterButtons() {
    ComponentRegistry::Register<GameButton>("GameButton", &ReadGameButton);
    // The base fields come first through the helper, then the label that only this type has.
    ComponentRegistry::Register<GameButtonWithText>("GameButtonWithText", [](GameButtonWithText& b, const FieldReader& f) {
        ReadGameButton(b, f);
        f.Read("labelText", b.labelText);
    });
    ComponentRegistry::Register<ButtonScaleAnimation>(
        "ButtonScaleAnimation", [](ButtonScaleAnimation& a, const FieldReader& f) {
            // The keys leave out the leading underscore of the members they fill, so the two
            // spellings differ on purpose in this reader.
            f.ReadEnum("inEase", a._inEase, EaseNames);
            f.ReadEnum("outEase", a._outEase, EaseNames);
            f.Read("inDuration", a._inDuration);
            f.Read("outDuration", a._outDuration);
            f.Read("pressedScale", a._pressedScale);
            f.Read("animRoot", a._animRoot);
        });
    ComponentRegistry::Register<AutoClicker>("AutoClicker", [](AutoClicker& a, const FieldReader& f) {
        f.Read("delayBeforeActivate", a.delayBeforeActivate);
        f.Read("delayBetweenClicks", a.delayBetweenClicks);
    });
    ComponentRegistry::Register<WindowButton>("WindowButton", [](WindowButton& b, const FieldReader& f) {
        ReadNamed(f, "windowType", b.windowType);
        // If this stays null, WindowButton::Start takes the GameButton on its own scene object
        // instead.
        f.Read("button", b.button);
    });
}

void RegisterWindows() {
    // Does not go through ReadWindow: the importance is read for the window components themselves,
    // and this controller takes only its timing, transform and close buttons.
    ComponentRegistry::Register<DefaultWindowController>(
        "DefaultWindowController", [](DefaultWindowController& c, const FieldReader& f) {
            f.Read("showDuration", c.showDuration);
            f.Read("hideDuration", c.hideDuration);
            f.Read("windowTransform", c.windowTransform);
            f.Read("closeButtons", c.closeButtons);
        });
    ComponentRegistry::Register<Upgrades::UpgradesWindow>(
        "UpgradesWindow", [](Upgrades::UpgradesWindow& w, const FieldReader& f) {
            ReadWindow(w, f);
            f.Read("itemViewTemplate", w.itemViewTemplate);
            f.Read("itemsParent", w.itemsParent);
        });
    ComponentRegistry::Register<Upgrades::UpgradeItemView>(
        "UpgradeItemView", [](Upgrades::UpgradeItemView& v, const FieldReader& f) {
            f.Read("headerText", v.headerText);
            f.Read("amountText", v.amountText);
            f.Read("iconImage", v.iconImage);
            f.Read("upgradeButton", v.upgradeButton);
        });
}

// The using directive sits inside the function so that the cheat names stay out of the other
// registration groups.
void RegisterCheats() {
    using namespace Cheats;
    ComponentRegistry::Register<CheatsWindow>("CheatsWindow", [](CheatsWindow& w, const FieldReader& f) {
        ReadWindow(w, f);
        f.Read("pagesController", w.pagesController);
    });
    ComponentRegistry::Register<CheatPagesController>(
        "CheatPagesController", [](CheatPagesController& c, const FieldReader& f) {
            f.Read("enumParameterWidget", c.enumParameterWidget);
            f.Read("pagesParent", c.pagesParent);
        });
    ComponentRegistry::Register<CheatEnumParameterWidget>(
        "CheatEnumParameterWidget", [](CheatEnumParameterWidget& w, const FieldReader& f) {
            f.Read("title", w.title);
            f.Read("dropdownController", w.dropdownController);
        });
    ComponentRegistry::Register<CheatInputParameterWidget>(
        "CheatInputParameterWidget",
        [](CheatInputParameterWidget& w, const FieldReader& f) { f.Read("inputField", w.inputField); });
    ComponentRegistry::Register<GiveResourceCheat>("GiveResourceCheat", [](GiveResourceCheat& c, const FieldReader& f) {
        f.Read("resourcesWidget", c.resourcesWidget);
        f.Read("inputWidget", c.inputWidget);
        f.Read("giveButton", c.giveButton);
    });
    // Registered without a reader, so no field of this type is filled from the data here.
    ComponentRegistry::Register<DropdownController>("DropdownController");
}

}  // namespace

// Has to run before a template that names one of these types is built, since the names become
// known to the builder through these calls.
void RegisterScreenComponents() {
    RegisterButtons();
    RegisterWindows();
    RegisterCheats();
    Hud::RegisterHudComponents();
    ComponentRegistry::Register<Localization::LocalizationRichText>(
        "LocalizationRichText", [](Localization::LocalizationRichText& l, const FieldReader& f) {
            // Goes through Require, where the other fields in this code use Read or one of the
            // enum readers.
            f.Require("localizationKey", l.localizationKey);
        });
}

}  // namespace Game::Ui
