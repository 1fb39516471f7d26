/*
 * Builds, restarts and tears down a complete economy for tests. The constructor clears
 * process-wide state, loads the balance documents and calls Start, which sets up the service
 * locator, signal bus, profile controllers and systems in that order; Stop takes them down in
 * reverse. The data directory, the balance and Events survive a Stop, so the next Start reads
 * whatever profile the main file then holds.
 */
#include "economy/EconomyTestSupport.h"

// The fixture's bodies live here, compiled once: they make every system
// through the profile controller, which compiles each record's JSON code.

namespace EconomyTests {

// The locator gets raw pointers, so the returned struct has to stay alive as long as anything
// resolves these services. The factor and reward systems are made directly; the other five come
// from the profile controller.
EconomySystems CreateSystems(Game::GameProfileController& profileController) {
    using Game::Services::SL;
    EconomySystems systems;
    systems.FactorSystem = std::make_shared<Game::FactorSystem>();
    SL::Register<Game::IFactorSystem>(systems.FactorSystem.get());
    systems.ResourcesSystem = profileController.CreateProfileManager<Game::ResourcesSystem>();
    SL::Register<Game::IResourcesSystem>(systems.ResourcesSystem.get());
    systems.LevelSystem = profileController.CreateProfileManager<Game::LevelSystem>();
    SL::Register<Game::ILevelSystem>(systems.LevelSystem.get());
    systems.StatsSystem = profileController.CreateProfileManager<Game::StatsSystem>();
    SL::Register<Game::IStatsSystem>(systems.StatsSystem.get());
    systems.RewardSystem = std::make_shared<Game::RewardSystem>();
    SL::Register<Game::IRewardSystem>(systems.RewardSystem.get());
    systems.PurchaseSystem = profileController.CreateProfileManager<Game::PurchaseSystem>();
    SL::Register<Game::IPurchasingSystem>(systems.PurchaseSystem.get());
    systems.UpgradesSystem = profileController.CreateProfileManager<Game::UpgradesSystem>();
    SL::Register<Game::IUpgradesSystem>(systems.UpgradesSystem.get());
    return systems;
}

EconomyWorld::EconomyWorld(std::map<std::string, std::string> documents) {
    Engine::FrameLoop::ResetForTests();
    Velto::Tools::Routines::RoutineRunner::ResetForTests();
    Velto::Tools::Time::RealTimeTicker::Reset();
    Velto::Tools::Events::AppEventsObserver::ResetInstance();
    // Resets the config client and registry itself, which is why they are not among the resets
    // above.
    LoadBalance(documents);
    _balance.CreateModel();
    // As the core set-up does before the profile is read.
    Velto::Profile::UniversalProfileContainer::AddType<Game::Data::ResourceProfile>();
    Velto::Profile::UniversalProfileContainer::AddType<Game::Data::ResourceRestorableProfile>();
    Start();
}

EconomyWorld::~EconomyWorld() {
    Stop();
    Velto::Tools::Time::RealTimeTicker::Reset();
    Velto::Tools::Events::AppEventsObserver::ResetInstance();
    Engine::FrameLoop::ResetForTests();
    Game::ConfigRegistry::ResetForTests();
    Game::ConfigClient::ResetForTests();
}

// Reads the file on disk, not the live systems, so changes since the last save do not show.
// Parsing throws when the file is missing or malformed, and at throws without a Profile section.
nlohmann::ordered_json EconomyWorld::SavedSections() const {
    std::ifstream in(_directory.MainFile(), std::ios::binary);
    return nlohmann::ordered_json::parse(in).at("Profile");
}

void EconomyWorld::Start() {
    _locator.emplace();
    _signalBus = std::make_unique<Game::Signals::SignalBus>();
    Game::Services::SL::Register<Game::Signals::ISignalBus>(_signalBus.get());
    Game::Services::SL::Register<Game::IBalanceProvider>(&_balance);
    // Subscribed before the profile controllers and systems are made, so signals fired while
    // stored values are applied reach Events too. Start makes a new bus, so the subscriptions are
    // renewed here, while Events keeps growing across restarts.
    _signalBus->Subscribe<Game::Signals::ResourceSignals::Added>(
        [this](const Game::Signals::ResourceSignals::Added& signal) {
            Events.push_back("Added " + Game::EnumText::Of(signal.ResourceType));
        });
    _signalBus->Subscribe<Game::Signals::ResourceSignals::Subtracted>(
        [this](const Game::Signals::ResourceSignals::Subtracted& signal) {
            Events.push_back("Subtracted " + Game::EnumText::Of(signal.ResourceType));
        });
    _signalBus->Subscribe<Game::Signals::LevelSignals::LevelIncreased>(
        [this](const Game::Signals::LevelSignals::LevelIncreased& signal) {
            Events.push_back("Level " + std::to_string(signal.CurrentLevel));
        });
    _profileController = std::make_unique<Velto::Profile::ProfileController>();
    _gameProfileController = std::make_unique<Game::GameProfileController>(*_profileController);
    _gameProfileController->Init();
    _gameProfileController->Start();
    _systems = CreateSystems(*_gameProfileController);
}

void EconomyWorld::Stop() {
    _systems = {};
    // Built on a reference to the profile controller, so it must go first. Nothing is saved here;
    // Restart saves beforehand.
    _gameProfileController.reset();
    _profileController.reset();
    _signalBus.reset();
    _locator.reset();
}

}  // namespace EconomyTests
