/*
 * Walks the active screen-space objects from UiWidgets::All and turns them into a JSON list, one
 * entry for each object that has an enabled selectable, label or image; the rest are left out.
 * MainWidget picks the component that stands for the object, and Describe reads its values from
 * that component alone. Write builds the list anew at each call and stores it as text indented by
 * two spaces with a closing newline.
 */
#include "app/UiDump.h"

#include "app/UiWidgets.h"
#include "engine/platform/OutputFile.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "tools/utils/TransformUtils.h"

namespace App {
namespace {

// A disabled component counts as missing, so MainWidget moves on to its next choice.
template <class T>
T* Enabled(const Engine::SceneObject& object) {
    T* component = object.GetComponent<T>();
    return component != nullptr && component->IsActiveAndEnabled() ? component : nullptr;
}

nlohmann::ordered_json Describe(const Engine::SceneObject& object, const Engine::Component& widget) {
    nlohmann::ordered_json entry;
    entry["path"] = Velto::Tools::TransformUtils::GetPath(&object);
    entry["kind"] = widget.TypeName();
    // The nulls come first so that each entry has the same keys in the same order: ordered_json
    // keeps insertion order, and the later assignments only replace values.
    entry["text"] = nullptr;
    entry["interactable"] = nullptr;
    entry["fill"] = nullptr;
    if (const auto* label = dynamic_cast<const Engine::Label*>(&widget)) entry["text"] = label->PlainText();
    if (const auto* field = dynamic_cast<const Engine::InputField*>(&widget)) entry["text"] = field->Text();
    if (const auto* dropdown = dynamic_cast<const Engine::Dropdown*>(&widget)) {
        // An empty drop-down keeps its null text, as there is no option to index.
        if (!dropdown->Options().empty()) entry["text"] = dropdown->Options()[static_cast<std::size_t>(dropdown->Value())].text;
    }
    // These tests are not exclusive: a component that passes several of them fills several keys.
    if (const auto* selectable = dynamic_cast<const Engine::Selectable*>(&widget)) {
        entry["interactable"] = selectable->IsInteractable();
    }
    // The fill amount is reported for images of the filled type; on others it stays null.
    if (const auto* image = dynamic_cast<const Engine::Image*>(&widget); image && image->type == Engine::ImageType::Filled) {
        entry["fill"] = image->FillAmount();
    }
    if (const auto* slider = dynamic_cast<const Engine::Slider*>(&widget)) entry["fill"] = slider->NormalizedValue();
    return entry;
}

// The component that says what the widget is: a control first, then a text, then an image.
const Engine::Component* MainWidget(const Engine::SceneObject& object) {
    if (const auto* selectable = Enabled<Engine::Selectable>(object)) return selectable;
    if (const auto* label = Enabled<Engine::Label>(object)) return label;
    return Enabled<Engine::Image>(object);
}

}  // namespace

nlohmann::ordered_json UiDump::Build() {
    nlohmann::ordered_json widgets = nlohmann::ordered_json::array();
    for (const Engine::SceneObject* object : UiWidgets::All()) {
        if (const Engine::Component* widget = MainWidget(*object)) widgets.push_back(Describe(*object, *widget));
    }
    nlohmann::ordered_json dump;
    dump["widgets"] = std::move(widgets);
    return dump;
}

bool UiDump::Write(const std::string& path, std::string& error) {
    return Engine::OutputFile::Write(path, Build().dump(2) + "\n", &error);
}

}  // namespace App
