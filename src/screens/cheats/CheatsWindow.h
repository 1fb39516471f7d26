#pragma once

#include "ui/windows/Window.h"

namespace Game::Ui::Cheats {

class CheatPagesController;

// The debug window: one page of cheat tools at a time.
class CheatsWindow : public Velto::Windows::Window<Velto::Windows::WindowSetup::Empty> {
public:
    CheatPagesController* pagesController = nullptr;

    void Setup(const Velto::Windows::WindowSetup::Empty& setup) override;

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override {
        fields.Add("pagesController", pagesController);
    }
};

}  // namespace Game::Ui::Cheats
