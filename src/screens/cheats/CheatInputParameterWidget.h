/*
 * Wraps an engine input field so a cheat can set its content type and read the text, leaving any
 * conversion to the caller.
 */
#pragma once

#include <string>

#include "engine/ui/InputField.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Game::Ui::Cheats {

// A text field for a cheat's parameter.
class CheatInputParameterWidget : public Velto::Tools::RequiredFieldsComponent {
public:
    Engine::InputField* inputField = nullptr;

    void Init(Engine::InputContentType inputContentType);
    // The typed text.
    std::string GetCurrentValue() const;

protected:
    // Declared without the NotRequiredField marker, as both Init and GetCurrentValue dereference
    // the field.
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override { fields.Add("inputField", inputField); }

private:
    Engine::InputContentType _inputContentType = Engine::InputContentType::Standard;
};

}  // namespace Game::Ui::Cheats
