#pragma once

#include <string>

#include "screens/buttons/GameButton.h"

namespace Engine {
class Label;
}

namespace Game::Ui {

// A game button with a label (a price, a caption).
class GameButtonWithText : public GameButton {
public:
    Engine::Label* labelText = nullptr;

    // Shows the label and sets its text.
    virtual void SetText(const std::string& text);

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;
};

}  // namespace Game::Ui
