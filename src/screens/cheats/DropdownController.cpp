/*
 * Wraps the Engine::Dropdown found by GetComponent. The methods that change the list prepare it
 * through EnsureInitialized, so a neighbour may fill it before this component's own Awake. A
 * selection change comes back through the engine listener into OnValueChanged, which raises both
 * events. When no dropdown is found, changes are skipped and the getters return 0 or an empty
 * text.
 */
#include "screens/cheats/DropdownController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/platform/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Dropdown.h"

namespace Game::Ui::Cheats {

void DropdownController::EnsureInitialized() {
    if (_initialized) return;
    // The flag goes up before Reset, because Reset calls EnsureInitialized again and the two would
    // otherwise recurse without end.
    _initialized = true;
    _dropdown = Engine::Handle<Engine::Dropdown>(GetComponent<Engine::Dropdown>());
    Reset();
    if (Engine::Dropdown* dropdown = _dropdown.Get()) {
        _listener = dropdown->OnValueChanged().AddListener([this](int index) { OnValueChanged(index); });
    }
}

void DropdownController::OnDestroy() {
    if (Engine::Dropdown* dropdown = _dropdown.Get()) dropdown->OnValueChanged().RemoveListener(_listener);
}

void DropdownController::Reset() {
    EnsureInitialized();
    if (Engine::Dropdown* dropdown = _dropdown.Get()) dropdown->ClearOptions();
}

void DropdownController::AddItem(const std::string& item) {
    EnsureInitialized();
    if (Engine::Dropdown* dropdown = _dropdown.Get()) {
        dropdown->AddOption(item);
        dropdown->RefreshShownValue();
    }
}

void DropdownController::AddItems(const std::vector<std::string>& items) {
    for (const std::string& item : items) AddItem(item);
}

void DropdownController::SelectItem(const std::string& text) {
    EnsureInitialized();
    Engine::Dropdown* dropdown = _dropdown.Get();
    if (dropdown == nullptr) return;
    const auto& options = dropdown->Options();
    const auto it = std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.text == text; });
    if (it != options.end()) dropdown->SetValue(static_cast<int>(it - options.begin()));
}

void DropdownController::SelectItem(int index) {
    EnsureInitialized();
    Engine::Dropdown* dropdown = _dropdown.Get();
    if (dropdown == nullptr) return;
    const int last = static_cast<int>(dropdown->Options().size()) - 1;
    // With three options, index 5 becomes 2 and -1 becomes 0, each with a warning. For an empty
    // list last is -1; max lifts the upper bound to 0, because std::clamp needs its bounds in
    // order.
    const int clamped = std::clamp(index, 0, std::max(last, 0));
    if (clamped != index) Engine::Debug::LogWarning(fmt::format("Dropdown index {0} not valid for selection", index));
    dropdown->SetValue(clamped);
}

int DropdownController::GetCurrentItemIndex() const {
    const Engine::Dropdown* dropdown = _dropdown.Get();
    return dropdown != nullptr ? dropdown->Value() : 0;
}

std::string DropdownController::GetCurrentItemText() const {
    const Engine::Dropdown* dropdown = _dropdown.Get();
    if (dropdown == nullptr || dropdown->Options().empty()) return {};
    return dropdown->Options()[static_cast<std::size_t>(dropdown->Value())].text;
}

void DropdownController::OnValueChanged(int index) {
    // The text comes from the dropdown's current value, not from index. Index listeners run before
    // name listeners.
    const std::string text = GetCurrentItemText();
    OnItemSelectedWithIndexEvent.Invoke(index, text);
    OnItemSelectedWithNameEvent.Invoke(text);
}

}  // namespace Game::Ui::Cheats
