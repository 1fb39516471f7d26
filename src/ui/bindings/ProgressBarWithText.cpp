/*
 * Writes the bar's label from plain text or from a number cell, and does nothing while the label
 * handle is empty.
 */
#include "ui/bindings/ProgressBarWithText.h"

#include <utility>

#include "ui/bindings/RichTextExtensions.h"

namespace Game::Ui {

void ProgressBarWithText::SetText(std::string text) {
    if (Engine::Label* label = _text.Get()) {
        label->SetText(std::move(text));
    }
}

void ProgressBarWithText::SetText(IObs<float>& obs, std::string_view format) {
    // Without a label the cell is not read, so its change flag stays set for a later call.
    if (Engine::Label* label = _text.Get()) {
        RichTextExtensions::SetText(*label, obs, format);
    }
}

void ProgressBarWithText::SetText(IObs<int>& obs, std::string_view format) {
    if (Engine::Label* label = _text.Get()) {
        RichTextExtensions::SetText(*label, obs, format);
    }
}

void ProgressBarWithText::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    ProgressBar::DeclareFields(fields);
    fields.Add("_text", _text);
}

}  // namespace Game::Ui
