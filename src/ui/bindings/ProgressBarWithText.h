#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tools/components/RequiredFieldsComponent.h"
#include "ui/bindings/IObs.h"

namespace Game::Ui {

// A progress bar with a label beside it.
class ProgressBarWithText : public Velto::Tools::RequiredFieldsComponent {
public:
    void SetImage(Engine::Handle<Engine::Image> image) { _image = image; }
    void SetLabel(Engine::Handle<Engine::Label> text) { _text = text; }

    void SetText(std::string text);
    // Rewrites the label only when the cell changed.
    void SetText(IObs<float>& obs, std::string_view format);
    void SetText(IObs<int>& obs, std::string_view format);

    void SetProgress(float value);
    // Callers pass a positive maximum.
    void SetProgress(float currentValue, float maxValue);

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    Engine::Handle<Engine::Image> _image;
    Engine::Handle<Engine::Label> _text;
};

}  // namespace Game::Ui
