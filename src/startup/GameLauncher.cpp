/*
 * Runs the start-up as a small state machine: Idle, then Starting, then Started or Failed. Launch
 * registers the component types, hooks a check into the template builder and requests the first
 * scene. From there a watcher routine looks for a faulted load or a start-up that takes too long,
 * while the preloader reports success through OnGameStarted. Problems end in Fail, which collects
 * the text and asks the frame loop to quit. All state is static, so one process has one start-up
 * at a time.
 */
#include "startup/GameLauncher.h"

#include <fmt/format.h>

#include "balance/ConfigRegistry.h"
#include "balance/remote/ConfigClient.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/MotionComponents.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/camera/Camera.h"
#include "engine/http/Http.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Settings.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/DataOrigin.h"
#include "engine/time/Time.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiComponents.h"
#include "gameplay/boss/views/StageBossView.h"
#include "gameplay/dish/DishView.h"
#include "gameplay/floatingtext/FloatingTextView.h"
#include "gameplay/guests/views/StageGuestView.h"
#include "gameplay/navigation/EngineNavigationAgent.h"
#include "gameplay/scene/SceneDataComponents.h"
#include "profile/controller/ProfileController.h"
#include "startup/EditorFlag.h"
#include "startup/GamePreloader.h"
#include "startup/sdk/AttributionClient.h"
#include "startup/sdk/SocialPlatformClient.h"
#include "tools/components/RequiredFieldsComponent.h"
#include "tools/holders/HolderComponents.h"
#include "tools/internet/GeoIP.h"
#include "tools/internet/InternetConnectionChecker.h"
#include "tools/localization/LocalizationManager.h"
#include "tools/log/Log.h"
#include "tools/pools/SceneObjectPool.h"
#include "tools/routines/RoutineRunner.h"
#include "tools/time/TimeFormatter.h"
#include "screens/ScreenComponents.h"
#include "ui/bindings/BindingComponents.h"
#include "ui/windows/WindowsComponents.h"

namespace Game {

using Velto::Tools::Log::Log;

void GameLauncher::RegisterComponentTypes() {
    Engine::RegisterUiComponents();
    Engine::RegisterMotionComponents();
    Engine::RegisterCameraComponents();
    Engine::RegisterRenderingComponents();
    Velto::Tools::RegisterHolderComponents();
    Velto::Tools::Pool::RegisterPoolComponents();
    Systems::Navigation::RegisterNavigationComponents();
    Systems::FloatingNumbers::RegisterFloatingTextComponents();
    Ui::RegisterBindingComponents();
    Velto::Windows::RegisterWindowsComponents();
    Ui::RegisterScreenComponents();
    Waves::RegisterSceneDataComponents();
    Waves::RegisterGuestViewComponents();
    Dish::RegisterDishComponents();
    Systems::Stage::Boss::RegisterBossViewComponents();
    RegisterPreloaderComponents();
}

void GameLauncher::Launch() {
    if (_state != State::Idle) {
        Log::Warning<GameLauncher>("Already launched");
        return;
    }
    // Set before anything is registered or loaded, because OnTreeBuilt and the watcher treat a
    // problem as fatal only while the state is Starting.
    _state = State::Starting;
    // Must precede the scene request: trees built from data need their component types registered.
    RegisterComponentTypes();
    // Animators built from data name their controller by address; it must be loaded by then.
    Engine::Animator::SetControllerResolver([](const std::string& address) -> const Engine::AnimatorController* {
        return Engine::AssetCatalog::FindLoaded<Engine::AnimatorController>(address);
    });
    // Zero means no listener has been added yet. ResetForTests keeps the id, so a second launch in
    // the same process does not check each tree twice.
    if (_builtListener == 0) _builtListener = Engine::TemplateBuilder::AddBuiltListener(&GameLauncher::OnTreeBuilt);
    auto operation = Engine::SceneManager::LoadSceneAsync(std::string(FirstSceneName), Engine::LoadSceneMode::Single);
    Engine::RoutineScheduler::Start(WatchFirstScene(std::move(operation)));
}

Engine::Routine GameLauncher::WatchFirstScene(std::shared_ptr<Engine::AsyncOperation> operation) {
    // Kept in the coroutine's frame, so the result can still be read after the wait.
    const Engine::Task<void> completion = operation->Completion();
    co_await completion;
    if (completion.IsFaulted()) {
        Fail(completion.ErrorText());
        co_return;
    }
    // Nothing may keep a start-up waiting for ever (a headless run would never end).
    co_await Engine::WaitUntil{
        [] { return _state != State::Starting || Engine::Time::RealtimeSinceStartup() > StartupTimeLimit; }};
    // The wait above also ends when the state changes, so only a start-up still in Starting has
    // run out of time. The clock counts from application start, not from Launch: still Starting at
    // 120.5 s fails, while a game started at 30 s ends this routine quietly.
    if (_state == State::Starting) Fail(fmt::format("not finished after {0} s", StartupTimeLimit));
}

void GameLauncher::OnTreeBuilt(const Engine::SceneObject& root) {
    // Runs for trees built after the start too; only the call to Fail below is limited to the
    // start-up.
    const int missing = Velto::Tools::RequiredFieldsComponent::ValidateAll(root);
    // Once the game runs, a problem is only logged.
    if (missing == 0 || _state != State::Starting) return;
    // A tree with no data origin, or an origin without a source, is reported under its root
    // object's name instead of a file.
    const Engine::DataOrigin* origin = root.Origin();
    const std::string file = origin != nullptr && origin->source ? origin->source->file : root.Name();
    Fail(fmt::format("{0}: {1} required field(s) not set", file, missing));
}

void GameLauncher::OnGameStarted() {
    // The check keeps a late success report from overwriting Failed.
    if (_state == State::Starting) _state = State::Started;
}

void GameLauncher::Fail(const std::string& problem) {
    Log::Error<GameLauncher>("Start-up stopped: " + problem);
    // Joins problems without a leading line break: "A" followed by "B" gives "A\nB".
    if (!_failure.empty()) _failure += "\n";
    _failure += problem;
    // Set whatever the state was, so a failure after the start makes IsGameStarted false again. It
    // also ends the watcher's wait.
    _state = State::Failed;
    // This only asks for the quit and then returns, so callers have to stop their own work, as the
    // preloader does with co_return.
    Engine::FrameLoop::RequestQuit();
}

// Leaves the state and the failure text alone, so both can still be read afterwards.
void GameLauncher::Shutdown() {
    Velto::Profile::ProfileController::ResetInstance();
    Engine::SceneManager::Reset();
    Engine::RoutineScheduler::StopAll();
    Engine::TweenManager::KillAll();
    Engine::Http::CancelAll();
}

void GameLauncher::ResetForTests() {
    // Comes first so that objects are taken down before the statics they use are reset: the
    // attribution callbacks object, for one, calls its client from OnDestroy.
    Shutdown();
    Engine::FrameLoop::ResetForTests();
    Engine::RoutineScheduler::ResetForTests();
    Engine::TweenManager::ResetForTests();
    Engine::AssetCatalog::ResetForTests();
    Velto::Tools::Routines::RoutineRunner::ResetForTests();
    Velto::Tools::Internet::GeoIP::ResetForTests();
    Velto::Tools::Internet::InternetConnectionChecker::ResetForTests();
    Velto::Tools::Localization::LocalizationManager::ResetForTests();
    Velto::Tools::Time::TimeFormatter::RestoreDefaultUnits();
    ConfigClient::ResetForTests();
    ConfigRegistry::ResetForTests();
    Sdk::SocialPlatformClient::ResetForTests();
    Sdk::AttributionClient::ResetForTests();
    // Removes the override altogether, so IsEditor asks the platform again.
    EditorFlag::OverrideForTests(std::nullopt);
    Engine::Settings::Reload();
    // Back to Idle, without which the next Launch would only log a warning.
    _state = State::Idle;
    _failure.clear();
}

}  // namespace Game
