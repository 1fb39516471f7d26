#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Label;

struct DropdownOption {
    std::string text;
    std::shared_ptr<const Sprite> image;
};

// A list of options of which one is selected. A click opens the list below
// the widget (drawn above everything else); a click on an option selects it,
// a click anywhere else closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    ~Dropdown() override;

    Label* captionText = nullptr;  // shows the selected option
    float itemHeight = 60.0f;
    float captionFontSize = 36.0f;
    Color listColor{0.95f, 0.95f, 0.95f, 1.0f};
    Color itemColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color itemTextColor{0.1f, 0.1f, 0.1f, 1.0f};

    const std::vector<DropdownOption>& Options() const { return _options; }
    void AddOption(std::string text);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int Value() const { return _value; }
    // Clamped to the options; notifies when the value changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void RefreshShownValue();
    UiEvent<int>& OnValueChanged() { return _onValueChanged; }

    bool IsExpanded() const { return static_cast<bool>(_list); }
    void Show();
    void Hide();
    // The object holding the open list's items (for tests and drawing).
    SceneObject* ListObject() const { return _list.Get(); }

    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    int Clamp(int value) const;

    std::vector<DropdownOption> _options;
    int _value = 0;
    UiEvent<int> _onValueChanged;
    Handle<SceneObject> _list;
    Handle<SceneObject> _blocker;
};

}  // namespace Engine
