/*
 * Edits a UTF-8 string from the frame's keyboard input while focused. SetText, Type and Backspace
 * all end in Replace, which stores the text, updates the label and placeholder, and notifies.
 * Incoming text passes through Filtered first, which applies the content type and the length
 * limit. Focus and the event system's selection are changed together.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"

namespace Engine {
namespace {

// UTF-8 continuation bytes have 10 as their top two bits; counting the other bytes counts
// characters.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        if (!IsContinuation(c)) ++count;
    }
    return count;
}

}  // namespace

// Here text is what has been accepted so far, so a minus passes in first place alone and a second
// point is dropped: "1.5.2" becomes "1.52".
bool InputField::Accepts(InputContentType type, std::string_view text, char c) {
    switch (type) {
        case InputContentType::Standard:
            return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
        case InputContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || (c == '-' && text.empty());
        case InputContentType::DecimalNumber:
            if (c >= '0' && c <= '9') return true;
            if (c == '-') return text.empty();
            return c == '.' && text.find('.') == std::string_view::npos;
    }
    return false;
}

std::string InputField::Filtered(std::string_view text) const {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Multi-byte characters pass or fail as a whole, on their lead byte.
        std::size_t length = 1;
        while (i + length < text.size() && IsContinuation(text[i + length])) ++length;
        const bool ok = static_cast<unsigned char>(c) >= 0x80 ? contentType == InputContentType::Standard
                                                              : Accepts(contentType, out, c);
        // A limit of 0 or less means no limit. It counts code points, so a two-byte letter uses up
        // one.
        const bool fits = characterLimit <= 0 || CodePoints(out) < static_cast<std::size_t>(characterLimit);
        if (ok && fits) out.append(text.substr(i, length));
        // Skips the continuation bytes; the loop's own increment covers the lead byte.
        i += length - 1;
    }
    return out;
}

void InputField::SetText(std::string_view text) { Replace(Filtered(text), true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Replace(Filtered(text), false); }

void InputField::Type(std::string_view utf8) {
    // Filter as continuing the current text.
    std::string combined = _text;
    combined.append(utf8);
    // The whole text is filtered again, so existing text that no longer fits the content type or
    // limit is cut as well.
    Replace(Filtered(combined), true);
}

void InputField::Backspace() {
    if (_text.empty()) return;
    std::string text = _text;
    // Steps back to the last character's lead byte. For the bytes 61 C3 A9, end moves from 2 to 1
    // and 61 remains.
    std::size_t end = text.size() - 1;
    while (end > 0 && IsContinuation(text[end])) --end;
    text.erase(end);
    Replace(std::move(text), true);
}

void InputField::Replace(std::string text, bool notify) {
    // Unchanged text, such as after a rejected key, causes no event.
    if (text == _text) return;
    _text = std::move(text);
    Refresh();
    if (notify) _onValueChanged.Invoke(_text);
}

void InputField::Refresh() {
    if (textComponent != nullptr) textComponent->SetText(_text);
    if (placeholder != nullptr) placeholder->SetEnabled(_text.empty());
}

void InputField::ActivateInputField() {
    if (_focused || !IsInteractable()) return;
    // Set before selecting, so a nested call from a selection callback returns at the guard above.
    _focused = true;
    if (!IsSelected()) EventSystem::SetSelected(this);
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    _focused = false;
    if (IsSelected()) EventSystem::SetSelected(nullptr);
    _onEndEdit.Invoke(_text);
}

void InputField::Update() {
    if (!_focused) return;
    // Text is taken before the keys, so characters arriving in the same frame as Enter are part of
    // the text OnEndEdit receives. Escape ends editing the same way and keeps the text.
    if (!Input::TextThisFrame().empty()) Type(Input::TextThisFrame());
    if (Input::GetKeyDown(Key::Backspace)) Backspace();
    if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Escape)) DeactivateInputField();
}

void InputField::OnDisable() {
    // Disabling a focused field ends the edit and sends its end event before the base class is
    // disabled.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace Engine
