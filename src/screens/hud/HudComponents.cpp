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
#include "screens/hud/bottom/BottomPanelView.h"
#include "screens/hud/resources/ResourceCounterSimple.h"
#include "screens/hud/resources/ResourcesHudView.h"

namespace Game::Ui::Hud {
namespace {

using Engine::ComponentRegistry;
using Engine::FieldReader;

template <class E>
void ReadNamed(const FieldReader& f, std::string_view key, E& value) {
    f.ReadEnumParsed(key, value, [](std::string_view name, E& out) { return Models::TryParse(name, out); }, true);
}

}  // namespace

void RegisterHudComponents() {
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
        Engine::Handle<Engine::SceneObject> container;
        f.Require("buttonsContainer", container);
        v.Buttons.SetContainer(container);
    });
    ComponentRegistry::Register<WindowOpenButton>("WindowOpenButton", [](WindowOpenButton& b, const FieldReader& f) {
        ReadNamed(f, "windowType", b._windowType);
        f.Read("button", b._button);
        f.Read("canvasGroup", b._canvasGroup);
    });
}

}  // namespace Game::Ui::Hud
