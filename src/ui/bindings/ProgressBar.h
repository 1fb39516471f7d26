#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Game::Ui {

// A bar whose length is the fill amount (0 to 1) of its image.
class ProgressBar : public Velto::Tools::RequiredFieldsComponent {
public:
    void SetImage(Engine::Handle<Engine::Image> image) { _image = image; }

    void SetProgress(float value);
    // Callers pass a positive maximum.
    void SetProgress(float currentValue, float maxValue);

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    Engine::Handle<Engine::Image> _image;
};

}  // namespace Game::Ui
