/*
 * Tells the template builder how to fill the HUD's components from named fields. Each Register
 * call pairs a type name with a function that copies values from a FieldReader into the component
 * it is given. RegisterHudComponents is the entry point and runs the stage panels' registrations
 * first. The type names and keys are the contract with the templates, so changing one here means
 * changing the templates that use it.
 */
#include "screens/hud/HudComponents.h"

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
#include "screens/buttons/GameButton.h"
#include "screens/hud/HudViewList.h"
#include "screens/hud/chef/ChefHealthProgressBar.h"
#include "screens/hud/chef/ChefHudView.h"
#include "screens/hud/wave/WaveBossHudView.h"
#include "screens/hud/wave/WaveGuestsHudView.h"
#include "screens/hud/wave/WaveHudView.h"
#include "engine/ui/Slider.h"
#include "ui/bindings/ProgressBarWithText.h"
#include "screens/hud/bottom/BottomPanelView.h"
#include "screens/hud/resources/ResourceCounterSimple.h"
#include "screens/hud/resources/ResourcesHudView.h"

namespace Game::Ui::Hud {
namespace {

using Engine::ComponentRegistry;
using Engine::FieldReader;

// Reads an enum stored by name. The type of value picks the Models::TryParse overload, so one
// helper serves both ResourceType and WindowType. A further enum needs its own overload declared
// above this point, because a qualified call does not find overloads declared later.
template <class E>
void ReadNamed(const FieldReader& f, std::string_view key, E& value) {
    f.ReadEnumParsed(key, value, [](std::string_view name, E& out) { return Models::TryParse(name, out); }, true);
}

void RegisterStagePanels() {
    ComponentRegistry::Register<ChefHudView>("ChefHudView", [](ChefHudView& v, const FieldReader& f) {
        f.Read("_healthProgressBar", v._healthProgressBar);
    });
    // ChefHealthProgressBar::DeclareFields lists the same four members, so adding or renaming a
    // widget has to be done in both places.
    ComponentRegistry::Register<ChefHealthProgressBar>(
        "ChefHealthProgressBar", [](ChefHealthProgressBar& b, const FieldReader& f) {
            f.Read("_barImage", b._barImage);
            f.Read("_shadowImage", b._shadowImage);
            f.Read("_smileImage", b._smileImage);
            f.Read("_slider", b._slider);
        });
    // The guests and boss parts are components of their own, registered below; this view only
    // holds references to them.
    ComponentRegistry::Register<WaveHudView>("WaveHudView", [](WaveHudView& v, const FieldReader& f) {
        f.Read("_guests", v._guests);
        f.Read("_boss", v._boss);
    });
    ComponentRegistry::Register<WaveGuestsHudView>("WaveGuestsHudView", [](WaveGuestsHudView& v, const FieldReader& f) {
        f.Read("_bossButton", v._bossButton);
        f.Read("_waveNumberText", v._waveNumberText);
        f.Read("_waveProgressBar", v._waveProgressBar);
        f.Read("_waveContainer", v._waveContainer);
        f.Read("_bossContainer", v._bossContainer);
        f.Read("_root", v._root);
    });
    ComponentRegistry::Register<WaveBossHudView>("WaveBossHudView", [](WaveBossHudView& v, const FieldReader& f) {
        f.Read("_healthProgressBar", v._healthProgressBar);
        f.Read("_timeProgressBar", v._timeProgressBar);
        f.Read("_root", v._root);
        // This key has no leading underscore, unlike its neighbours, because it follows the
        // member's spelling.
        f.Read("cancelButton", v.cancelButton);
    });
}

}  // namespace

void RegisterHudComponents() {
    RegisterStagePanels();
    // HudControllerFactory builds its type map from Views, and without an entry there a
    // controller's creation throws.
    ComponentRegistry::Register<HudViewList>("HudViewList",
                                             [](HudViewList& l, const FieldReader& f) { f.Require("Views", l.Views); });
    ComponentRegistry::Register<ResourcesHudView>("ResourcesHudView", [](ResourcesHudView& v, const FieldReader& f) {
        f.Require("resourceCounters", v.resourceCounters);
    });
    ComponentRegistry::Register<ResourceCounterSimple>(
        "ResourceCounterSimple", [](ResourceCounterSimple& c, const FieldReader& f) {
            ReadNamed(f, "resourceType", c.resourceType);
            f.Read("amountText", c.amountText);
        });
    ComponentRegistry::Register<BottomPanelView>("BottomPanelView", [](BottomPanelView& v, const FieldReader& f) {
        // Buttons is a ListView rather than a plain reference, so the container is read into a
        // local handle and then passed on. BottomPanelController gets its buttons from this list.
        Engine::Handle<Engine::SceneObject> container;
        f.Require("buttonsContainer", container);
        v.Buttons.SetContainer(container);
    });
    ComponentRegistry::Register<WindowOpenButton>("WindowOpenButton", [](WindowOpenButton& b, const FieldReader& f) {
        // This value is what a click sends on. BottomPanelController needs at least one button
        // whose type is Upgrade and throws during HUD construction if there is none.
        ReadNamed(f, "windowType", b._windowType);
        f.Read("button", b._button);
        f.Read("canvasGroup", b._canvasGroup);
    });
}

}  // namespace Game::Ui::Hud
