/*
 * Prepares the process for a run and checks its last save afterwards. The checks answer with a
 * bool that the caller turns into an exit status. ApplyPlatformOptions comes before CheckBalance,
 * which may derive its folder from the content directory set there.
 */
#include "app/ProgramSetup.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <utility>

#include "balance/remote/ConfigClient.h"
#include "balance/schema/BalanceLoader.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/platform/Settings.h"
#include "profile/controller/ProfileController.h"
#include "tools/internet/GeoIP.h"
#include "tools/internet/InternetConnectionChecker.h"

namespace App::ProgramSetup {

bool ApplyPlatformOptions(const RunnerOptions& options) {
    Engine::Debug::SetQuiet(options.quiet);
    if (!options.logFile.empty() && !Engine::Debug::OpenLogFile(options.logFile)) {
        std::cerr << "bistro: cannot open the log file: " << Engine::Debug::LogFileError() << "\n";
        return false;
    }
    // Tests whether a seed was given, not its value, so a seed of 0 is applied too.
    if (options.seed) Engine::Random::Seed(*options.seed);
    if (!options.dataDir.empty()) Engine::Platform::SetDataDirectory(options.dataDir);
    if (!options.contentDir.empty()) Engine::Platform::SetContentDirectory(options.contentDir);
    return true;
}

bool CheckBalance(const RunnerOptions& options) {
    // An explicit config folder wins; otherwise a content directory of data/content gives
    // data/content/config.
    const std::string dir = options.configDir.empty()
                                ? (std::filesystem::path(Engine::Platform::ContentDirectory()) / "config").string()
                                : options.configDir;
    // The client is pointed at the same folder that is checked next, so both use the same
    // documents.
    Game::ConfigClient::SetDocumentsDirectory(dir);
    const Game::BalanceLoadReport report = Game::BalanceLoader::LoadDirectory(dir);
    if (report.Success) return true;
    for (const auto& line : report.Problems) std::cerr << line << "\n";
    std::cerr << "bistro: invalid balance in " << dir << "\n";
    return false;
}

void UseOfflineNetworkDefaults() {
    using Velto::Tools::Internet::GeoIP;
    using Velto::Tools::Internet::InternetConnectionChecker;
    constexpr const char* offlineUrl = "http://127.0.0.1:9/";
    const std::pair<const char*, const char*> urls[] = {
        {InternetConnectionChecker::PingIpEnvironment, InternetConnectionChecker::PingIpSettingKey},
        {GeoIP::GeoPluginUrlEnvironment, GeoIP::GeoPluginUrlSettingKey},
    };
    // Each address is decided on its own, so one may be configured while the other gets the
    // offline default. The variable stays set for the process, so a later run in it finds the
    // address already chosen.
    for (const auto& [environment, settingKey] : urls) {
        if (Engine::Platform::Environment(environment).empty() && !Engine::Settings::HasKey(settingKey)) {
            setenv(environment, offlineUrl, 0);
        }
    }
}

bool FinalSaveFailed() {
    using Controller = Velto::Tools::Singleton<Velto::Profile::ProfileController>;
    // Without a controller there is no save to report, and the answer is false before Instance is
    // called.
    return Controller::HasInstance() && Controller::Instance().LastSaveFailed();
}

}  // namespace App::ProgramSetup
