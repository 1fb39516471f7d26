#pragma once

#include "engine/scene/Handle.h"
#include "screens/localization/LocalizationUI.h"

namespace Engine {
class Label;
}

namespace Game::Ui::Localization {

// Writes its key's text into the label on the same scene object.
class LocalizationRichText : public LocalizationUI {
public:
    void SetTextValue();
    void OnLocalizationChanged(const std::string& localizationCode) override;

protected:
    void Start() override;

private:
    Engine::Handle<Engine::Label> _component;
};

}  // namespace Game::Ui::Localization
