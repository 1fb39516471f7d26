/*
 * Owns the core and the gameplay systems and passes the engine's frame callbacks on to them. The
 * preloader calls SetupCoreSystems, LoadGameplayAssets and SetupGameplay in that order; the later
 * two refuse to work without the core model. Each model is stored only once its set-up has
 * succeeded, and the frame callbacks test the pointers, so a frame that falls between two steps
 * updates just what is ready. Asset loading is asynchronous and ends with a check of each address.
 */
#include "startup/GameMain.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetHandle.h"
#include "gameplay/GameConstants.h"
#include "startup/CoreSystemsSetupProcess.h"
#include "startup/GameplaySystemsSetupProcess.h"
#include "startup/VfxAddresses.h"

namespace Game {

GameMain::GameMain() = default;
GameMain::~GameMain() = default;

// A set-up that throws leaves no half-made holder behind for the frame loop.
void GameMain::SetupCoreSystems() {
    auto model = std::make_unique<CoreSystemsModel>();
    // If this throws, the local model is destroyed and its destructor takes the new locator back
    // out of SL.
    CoreSystemsSetupProcess(*model).Setup();
    _coreSystemsModel = std::move(model);
}

std::vector<std::string> GameMain::GameplayAssetAddresses() {
    std::vector<std::string> addresses{"Views.Guest",
                                       "Views.Dish",
                                       "Views.Boss",
                                       "Sumo",
                                       "Sumo.Animator",
                                       "Inspector",
                                       "Inspector.Animator",
                                       std::string(GameConstants::HudAssetAddress),
                                       std::string(GameConstants::WindowsAtlasAssetAddress),
                                       std::string(GameConstants::HudAtlasAssetAddress),
                                       std::string(GameConstants::WindowsContainerAssetAddress),
                                       std::string(GameConstants::FloatingTextAssetAddress),
                                       std::string(GameConstants::NavigationAgentAssetAddress),
                                       std::string(VfxAddresses::Poof),
                                       std::string(VfxAddresses::BucksShort),
                                       std::string(VfxAddresses::BucksLong)};
    // Sixteen fixed addresses come before this; the guests follow in array order. The total of
    // twenty stated in the header therefore depends on four entries in GuestAddressArray.
    for (std::string_view guest : GameConstants::GuestAddressArray) addresses.emplace_back(guest);
    return addresses;
}

Engine::Task<void> GameMain::LoadGameplayAssets() {
    if (!_coreSystemsModel) {
        // Reported as a faulted task rather than thrown, so the caller has one place to look for
        // loading problems: the task's IsFaulted.
        return Engine::Task<void>::FromError("The gameplay assets need the core systems; SetupCoreSystems first");
    }
    std::vector<std::string> addresses = GameplayAssetAddresses();
    Engine::Task<void> loading = _coreSystemsModel->AssetsProvider->LoadAssets(addresses);
    // The list was needed for the request above and may be moved now. A handle goes along instead
    // of `this`, because the component can be destroyed while the load is running.
    return CheckGameplayAssets(std::move(loading), Engine::Handle<GameMain>(this), std::move(addresses));
}

// Static, with its parameters taken by value: they live in the coroutine's frame across the wait,
// where a reference or `this` could be left dangling.
Engine::Task<void> GameMain::CheckGameplayAssets(Engine::Task<void> loading, Engine::Handle<GameMain> self,
                                                 std::vector<std::string> addresses) {
    co_await loading;
    // Has to come before the first use of `self`, since the wait above can span many frames.
    if (!self) throw std::runtime_error("GameMain was destroyed while the gameplay assets loaded");
    // A failed load still completes its handle; every later look-up relies on all twenty.
    const std::string failed = self->FindFailedAssets(addresses);
    // Each entry in `failed` begins with a line break, so the message needs no space after the
    // colon.
    if (!failed.empty()) throw std::runtime_error("Gameplay assets failed to load:" + failed);
}

// Goes through the whole list instead of stopping at the first failure, so one run names each
// broken asset. An empty result means all of them succeeded. The core model must exist.
std::string GameMain::FindFailedAssets(const std::vector<std::string>& addresses) const {
    const std::string catalog = (std::filesystem::path(Engine::AssetCatalog::Root()) / "catalog.json").string();
    std::string failed;
    for (const std::string& address : addresses) {
        const auto* info = _coreSystemsModel->AssetsProvider->FindInfo(address);
        // A null info means the provider has no record of the address. An existing one must have
        // reached Succeeded, so a load still in progress would be listed too.
        if (info == nullptr || info->Handle.Status() != Engine::AssetLoadStatus::Succeeded) {
            const std::string reason = info != nullptr ? info->Handle.ErrorText() : std::string("not requested");
            // For an address without a record, such as "Sumo", the line reads: catalog path, then
            // "Sumo", then not requested.
            failed += fmt::format("\n{0}: \"{1}\": {2}", catalog, address, reason);
        }
    }
    return failed;
}

void GameMain::SetupGameplay() {
    // Thrown here rather than returned; the preloader's RunStep catches it and turns it into a
    // start-up failure.
    if (!_coreSystemsModel) throw std::logic_error("The gameplay systems need the core systems; SetupCoreSystems first");
    auto model = std::make_unique<GameplaySystemsModel>();
    // Also receives the core model, so the gameplay systems can be built on the core ones. That is
    // why they must be destroyed first.
    GameplaySystemsSetupProcess(*model, *_coreSystemsModel).Setup();
    _gameplaySystemsModel = std::move(model);
}

void GameMain::Update() {
    // The component is updated from the moment it exists, which is before either set-up has run,
    // hence the null checks.
    if (_coreSystemsModel) {
        _coreSystemsModel->MainThreadDispatcher->Update();
        _coreSystemsModel->FrameSignalsDispatcher->Update();
        _coreSystemsModel->VfxSystem->Update();
    }
    if (_gameplaySystemsModel) {
        // The calls run in this fixed order after the core systems; the HUD comes last, when the
        // other gameplay systems have had their update for the frame.
        _gameplaySystemsModel->StageSystem->Update();
        _gameplaySystemsModel->CookingSystem->Update();
        _gameplaySystemsModel->FloatingTextSystem->Update();
        _gameplaySystemsModel->ChefHealthSystem->Update();
        _gameplaySystemsModel->ChefSystem->DoUpdate();
        _gameplaySystemsModel->HudSystem->DoUpdate();
    }
}

void GameMain::LateUpdate() {
    // Of the core systems, only the frame signals dispatcher takes part in the late and fixed
    // phases; the gameplay systems have no call in either.
    if (_coreSystemsModel) _coreSystemsModel->FrameSignalsDispatcher->LateUpdate();
}

void GameMain::FixedUpdate() {
    if (_coreSystemsModel) _coreSystemsModel->FrameSignalsDispatcher->FixedUpdate();
}

}  // namespace Game
