#pragma once

#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Component.h"
#include "tools/delegates/CallbackList.h"

namespace Engine {
class Dropdown;
}

namespace Game::Ui::Cheats {

// The game's side of an engine drop-down list: options by text, selection by
// text or index, and a notification with the chosen index and text.
class DropdownController : public Engine::Component {
public:
    Velto::Tools::CallbackList<void(int, const std::string&)> OnItemSelectedWithIndexEvent;
    Velto::Tools::CallbackList<void(const std::string&)> OnItemSelectedWithNameEvent;

    void Reset();
    void AddItem(const std::string& item);
    void AddItems(const std::vector<std::string>& items);
    // The first option with exactly that text; nothing when none has it.
    void SelectItem(const std::string& text);
    // Clamped to the options, with a warning when it had to be.
    void SelectItem(int index);
    int GetCurrentItemIndex() const;
    std::string GetCurrentItemText() const;

    Engine::Dropdown* Dropdown() const { return _dropdown.Get(); }

protected:
    void Awake() override { EnsureInitialized(); }
    void OnDestroy() override;

private:
    // The first use prepares the list, whichever comes first: the
    // component's own creation or a neighbour that fills it on its creation.
    void EnsureInitialized();
    void OnValueChanged(int index);

    Engine::Handle<Engine::Dropdown> _dropdown;
    int _listener = 0;
    bool _initialized = false;
};

}  // namespace Game::Ui::Cheats
