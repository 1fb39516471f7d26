#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/ui/Label.h"
#include "ui/bindings/IObs.h"
#include "ui/bindings/ProgressBar.h"

namespace Game::Ui {

// A progress bar with a label beside it.
class ProgressBarWithText : public ProgressBar {
public:
    void SetLabel(Engine::Handle<Engine::Label> text) { _text = text; }

    void SetText(std::string text);
    // Rewrites the label only when the cell changed.
    void SetText(IObs<float>& obs, std::string_view format);
    void SetText(IObs<int>& obs, std::string_view format);

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    Engine::Handle<Engine::Label> _text;
};

}  // namespace Game::Ui
