#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Game::Ui::Localization {

// Shows the text of a localization key next to a label: from the view's
// first active frame, and again whenever the game's language changes.
class LocalizationUI : public Engine::Component {
public:
    std::string localizationKey;

    // The key's text in the current language (the key itself when it has none).
    std::string GetLocalization() const;
    virtual void OnLocalizationChanged(const std::string& localizationCode) = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLanguageChanged(const std::string& localizationCode) { OnLocalizationChanged(localizationCode); }

    bool _subscribed = false;
};

}  // namespace Game::Ui::Localization
