#pragma once

#include "support/TempDataDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "balance/BalanceSystem.h"
#include "balance/ConfigRegistry.h"
#include "balance/remote/ConfigClient.h"
#include "core/services/ScopedServiceLocator.h"
#include "core/signals/LevelSignals.h"
#include "core/signals/ResourceSignals.h"
#include "core/signals/SignalBus.h"
#include "economy/EnumText.h"
#include "economy/factors/FactorSystem.h"
#include "economy/levels/LevelSystem.h"
#include "economy/purchases/PurchaseSystem.h"
#include "economy/resources/ResourceProfile.h"
#include "economy/resources/ResourceRestorableProfile.h"
#include "economy/resources/ResourcesSystem.h"
#include "economy/rewards/RewardSystem.h"
#include "economy/stats/StatsSystem.h"
#include "economy/upgrades/UpgradesSystem.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "profile/controller/ProfileController.h"
#include "profile/game/GameProfileController.h"
#include "profile/universal/UniversalProfileContainer.h"
#include "tools/events/AppEventsObserver.h"
#include "tools/routines/RoutineRunner.h"
#include "tools/time/RealTimeTicker.h"

namespace EconomyTests {

// The economy's systems, made in the order of the gameplay set-up: each
// constructor resolves what it needs from the service locator, so every
// system is registered before the next one is made.
struct EconomySystems {
    std::shared_ptr<Game::FactorSystem> FactorSystem;
    std::shared_ptr<Game::ResourcesSystem> ResourcesSystem;
    std::shared_ptr<Game::LevelSystem> LevelSystem;
    std::shared_ptr<Game::StatsSystem> StatsSystem;
    std::shared_ptr<Game::RewardSystem> RewardSystem;
    std::shared_ptr<Game::PurchaseSystem> PurchaseSystem;
    std::shared_ptr<Game::UpgradesSystem> UpgradesSystem;
};

EconomySystems CreateSystems(Game::GameProfileController& profileController);

// Collects log lines instead of printing them.
class LogCapture {
public:
    LogCapture() {
        Engine::Debug::SetConsoleEnabled(false);
        _token = Engine::Debug::AddSink([this](Engine::LogLevel level, std::string_view line) {
            if (level == Engine::LogLevel::Error) Errors.emplace_back(line);
        });
    }
    ~LogCapture() {
        Engine::Debug::RemoveSink(_token);
        Engine::Debug::SetConsoleEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int CountErrors(std::string_view text) const {
        int count = 0;
        for (const auto& line : Errors) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    std::vector<std::string> Errors;

private:
    int _token = 0;
};

// The balance documents the systems read, by record kind. The defaults give
// the seven resources (Key1 restores 1 every 60 s, Key2 at midnight), an
// Attack track priced in Soft and a single curve ceil(L^2).
inline std::map<std::string, std::string> DefaultDocuments() {
    return {
        {"ResourceData", R"([
            {"configId": "resource_soft", "configIdResourceModel": "model_soft"},
            {"configId": "resource_hard", "configIdResourceModel": "model_hard"},
            {"configId": "resource_xp", "configIdResourceModel": "model_xp"},
            {"configId": "resource_awakening", "configIdResourceModel": "model_awakening"},
            {"configId": "resource_enhancement", "configIdResourceModel": "model_enhancement"},
            {"configId": "resource_key1", "configIdResourceModel": "model_key1"},
            {"configId": "resource_key2", "configIdResourceModel": "model_key2"}])"},
        {"ResourceModelStandard", R"([
            {"configId": "model_soft", "startValue": 0, "type": 1},
            {"configId": "model_hard", "startValue": 5, "type": 2},
            {"configId": "model_xp", "startValue": 0, "type": 3},
            {"configId": "model_awakening", "startValue": 0, "type": 5},
            {"configId": "model_enhancement", "startValue": 0, "type": 4}])"},
        {"ResourceModelRestorable", R"([
            {"configId": "model_key1", "startValue": 3, "type": 6, "restoreValue": 1, "restoreTime": 60},
            {"configId": "model_key2", "startValue": 1, "type": 7, "restoreValue": 2, "restoreTime": -1}])"},
        {"ResourceView", R"([
            {"configId": "view_soft", "iconAddress": "Icon.Soft", "type": 1, "nameLoc": {"key": "Resources/Soft"}},
            {"configId": "view_key1", "iconAddress": "Icon.Key1", "type": 6, "nameLoc": {"key": "Resources/Key1"}}])"},
        {"UpgradeData", R"([
            {"configId": "upgrade_attack", "priceResourceType": 1, "startValue": 10.0, "startLevel": 1,
             "maxLevel": -1, "priceFactor": 1.5, "type": 0, "priceBase": 100, "valueStep": 2.0}])"},
        {"LevelMilestone", R"([{"configId": "milestone_1", "levelValue": 1, "x": 1.0, "y": 2.0}])"},
    };
}

// Fills the config registry from documents held in memory.
inline void LoadBalance(const std::map<std::string, std::string>& documents) {
    Game::ConfigClient::ResetForTests();
    Game::ConfigRegistry::ResetForTests();
    Game::ConfigDocuments set;
    set.Directory = "memory";
    for (const auto& [kind, text] : documents) set.Documents.push_back({kind, "memory/" + kind + ".json", text});
    Game::ConfigClient::DataManager().SetDocuments(std::move(set), {});
    Game::ConfigRegistry::PrepareModelsAndData();
}

// A fresh data directory for one test, removed afterwards.
class TempDataDirectory : public TestSupport::TempDataDirectory {
public:
    TempDataDirectory() : TestSupport::TempDataDirectory("bistro-economy") {}
};

// The economy as the gameplay set-up makes it, over a profile in a temporary
// directory; Restart() saves, drops everything and starts again from the files.
class EconomyWorld {
public:
    explicit EconomyWorld(std::map<std::string, std::string> documents = DefaultDocuments());
    ~EconomyWorld();
    EconomyWorld(const EconomyWorld&) = delete;
    EconomyWorld& operator=(const EconomyWorld&) = delete;

    void Save() { _profileController->Save(); }

    void Restart() {
        Save();
        Stop();
        Start();
    }

    // Starts again from a profile document written as it is here.
    void RestartWithProfile(const std::string& documentJson) {
        Stop();
        std::filesystem::create_directories(std::filesystem::path(_directory.MainFile()).parent_path());
        std::ofstream(_directory.MainFile(), std::ios::binary | std::ios::trunc) << documentJson;
        Start();
    }

    // The sections as the last save wrote them.
    nlohmann::ordered_json SavedSections() const;

    // Frames of real time, driving the real-time ticker.
    void RunFrame(float seconds) {
        _now += seconds;
        Engine::FrameLoop::RunFrame(seconds, _now);
    }

    Game::ResourcesSystem& Resources() { return *_systems.ResourcesSystem; }
    Game::LevelSystem& Levels() { return *_systems.LevelSystem; }
    Game::StatsSystem& Stats() { return *_systems.StatsSystem; }
    Game::UpgradesSystem& Upgrades() { return *_systems.UpgradesSystem; }
    Game::PurchaseSystem& Purchases() { return *_systems.PurchaseSystem; }
    Game::RewardSystem& Rewards() { return *_systems.RewardSystem; }
    Game::Signals::SignalBus& Bus() { return *_signalBus; }
    Velto::Profile::ProfileController& ProfileController() { return *_profileController; }
    const TempDataDirectory& Directory() const { return _directory; }

    // Every signal of the economy, in the order fired: "Added Soft",
    // "Subtracted Soft", "Level 2".
    std::vector<std::string> Events;

private:
    void Start();
    void Stop();

    TempDataDirectory _directory;
    Game::BalanceSystem _balance;
    std::optional<Game::Services::ScopedServiceLocator> _locator;
    std::unique_ptr<Game::Signals::SignalBus> _signalBus;
    std::unique_ptr<Velto::Profile::ProfileController> _profileController;
    std::unique_ptr<Game::GameProfileController> _gameProfileController;
    EconomySystems _systems;
    double _now = 0.0;
};

}  // namespace EconomyTests
