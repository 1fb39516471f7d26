/*
 * Looks up the key's text and listens for language changes from Start to OnDestroy, passing each
 * one to the subclass.
 */
#include "screens/localization/LocalizationUI.h"

#include "balance/remote/ConfigClient.h"

namespace Game::Ui::Localization {

std::string LocalizationUI::GetLocalization() const { return ConfigClient::Localize(localizationKey); }

void LocalizationUI::Start() {
    // A second Start must not subscribe again.
    if (_subscribed) return;
    ConfigClient::LanguageChangedEvent().Add(this, &LocalizationUI::OnLanguageChanged);
    _subscribed = true;
}

void LocalizationUI::OnDestroy() {
    if (_subscribed) ConfigClient::LanguageChangedEvent().Remove(this, &LocalizationUI::OnLanguageChanged);
    _subscribed = false;
}

}  // namespace Game::Ui::Localization
