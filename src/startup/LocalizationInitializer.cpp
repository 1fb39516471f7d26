#include "startup/LocalizationInitializer.h"

#include <string>

#include "balance/remote/ConfigClient.h"
#include "startup/GameLauncher.h"
#include "tools/localization/LocalizationManager.h"
#include "tools/time/TimeFormatter.h"

namespace Game {
namespace {

using Velto::Tools::Localization::LocalizationManager;
using Velto::Tools::Time::TimeFormatter;

std::string LocalizationRequested(const std::string& key) {
    std::string text = LocalizationManager::GetTranslation(key, true);
    return text.empty() ? key : text;
}

// The package's language switch reaches the labels through the client.
void LanguageChanged(const std::string& language) { ConfigClient::LanguageChangedEvent().Invoke(language); }

}  // namespace

void LocalizationInitializer::Init() {
    // The game's texts are content: without a table the start-up stops.
    if (!LocalizationManager::IsInitialized() && !LocalizationManager::Init(LocalizationManager::DefaultDirectory()) &&
        GameLauncher::IsLaunched()) {
        GameLauncher::Fail("No localization table could be read: " + LocalizationManager::LastError());
    }
    ConfigClient::SetLocalizationHook(&LocalizationRequested);
    if (!LocalizationManager::LanguageChangedEvent.Contains(&LanguageChanged)) {
        LocalizationManager::LanguageChangedEvent.Add(&LanguageChanged);
    }
    // The units go through the client's look-up, and so through the hook.
    TimeFormatter::GetLocalizationForSeconds = [] { return ConfigClient::Localize("Time/S"); };
    TimeFormatter::GetLocalizationForMinutes = [] { return ConfigClient::Localize("Time/M"); };
    TimeFormatter::GetLocalizationForHours = [] { return ConfigClient::Localize("Time/H"); };
    TimeFormatter::GetLocalizationForDays = [] { return ConfigClient::Localize("Time/D"); };
}

}  // namespace Game
