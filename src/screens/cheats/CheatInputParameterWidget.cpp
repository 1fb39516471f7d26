/*
 * Hands the content type to the input field and reads its text back unchanged; inputField must be
 * set before either call.
 */
#include "screens/cheats/CheatInputParameterWidget.h"

namespace Game::Ui::Cheats {

void CheatInputParameterWidget::Init(Engine::InputContentType inputContentType) {
    _inputContentType = inputContentType;
    inputField->contentType = inputContentType;
}

std::string CheatInputParameterWidget::GetCurrentValue() const { return inputField->Text(); }

}  // namespace Game::Ui::Cheats
