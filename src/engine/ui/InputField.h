#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

class Label;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

// Editable one-line text. Pressing it focuses it; typed text and Backspace
// edit the end of the text; Enter, Escape or pressing elsewhere end the edit.
// Integer content takes digits and one leading minus only; decimal content
// also one decimal point.
class InputField : public Selectable {
public:
    InputContentType contentType = InputContentType::Standard;
    int characterLimit = 0;  // 0: none
    Label* textComponent = nullptr;
    Label* placeholder = nullptr;

    const std::string& Text() const { return _text; }
    // Characters the content type rejects are dropped; notifies on change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // Edits as typing would (the field need not be focused).
    void Type(std::string_view utf8);
    void Backspace();

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    UiEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
    UiEvent<const std::string&>& OnEndEdit() { return _onEndEdit; }

    // Whether `c` may follow `text` for the content type.
    static bool Accepts(InputContentType type, std::string_view text, char c);

    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }

protected:
    void Start() override { Refresh(); }
    void Update() override;
    void OnDisable() override;

private:
    std::string Filtered(std::string_view text) const;
    void Replace(std::string text, bool notify);
    void Refresh();

    std::string _text;
    bool _focused = false;
    UiEvent<const std::string&> _onValueChanged;
    UiEvent<const std::string&> _onEndEdit;
};

}  // namespace Engine
