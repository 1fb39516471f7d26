/*
 * Takes the game from its first scene to a playable gameplay scene. Awake starts the outside
 * services, creates the persistent GameMain and launches LoadGameRoutine, which does the rest over
 * many frames: remote checks, core systems, assets and scene, gameplay systems, curtains and the
 * ready signal. Set-up calls go through RunStep, which turns exceptions into GameLauncher::Fail;
 * faulted loading tasks are reported there directly. After a failure the routine ends early. On
 * success the preloader destroys its own object.
 */
#include "startup/GamePreloader.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "balance/remote/RemoteConfigInitializationRoutine.h"
#include "core/input/IInteractiveBlocker.h"
#include "core/services/SL.h"
#include "core/signals/ISignalBus.h"
#include "core/signals/SceneSignals.h"
#include "engine/platform/Platform.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "engine/tween/Tween.h"
#include "gameplay/GameConstants.h"
#include "startup/AttributionInitializer.h"
#include "startup/GameLauncher.h"
#include "startup/GameMain.h"
#include "startup/InternetConnectionCheckRoutine.h"
#include "startup/LocalizationInitializer.h"
#include "startup/SocialSdkInitializer.h"
#include "tools/internet/GeoIP.h"
#include "tools/log/Log.h"
#include "tools/routines/TaskRoutineExtensions.h"

namespace Game {
namespace {

using Velto::Tools::Log::Log;

// Nothing to wait for.
class Done final : public Engine::CustomYieldInstruction {
public:
    bool keepWaiting() const override { return false; }
};

}  // namespace

void GamePreloader::Awake() {
    // The handle lets OpenCurtains find out whether the object still exists; the raw transform
    // pointer cannot tell. With no transform set, the handle stays empty.
    if (curtainsTransform != nullptr) _curtainsObject = curtainsTransform->GetSceneObject().GetHandle();
    Velto::Tools::Internet::GeoIP::Init();
    LocalizationInitializer::Init();
    SocialSdkInitializer::Init();
    AttributionInitializer::Init();
    Engine::Platform::SetTargetFrameRate(60);
    // The gameplay scene is loaded in Single mode; without this the preloader would go with its
    // scene in the middle of its own routine.
    GetSceneObject().MarkPersistent();
    // Created before the routine starts, because RunStep fails the start-up when this handle is
    // empty.
    _gameMain = Engine::Handle<GameMain>(CreateGameMain());
    Engine::RoutineScheduler::Start(LoadGameRoutine(), this);
}

void GamePreloader::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("curtainsTransform", curtainsTransform);
}

GameMain* GamePreloader::CreateGameMain() {
    Engine::SceneObject& object = Engine::SceneObject::Create("GameMain");
    object.MarkPersistent();
    return &object.AddComponent<GameMain>();
}

// Runs one set-up step and tells whether the start-up may go on; on false the caller must leave
// the routine. The name labels both outcomes: "Core systems set-up done" in the log, or "Core
// systems set-up: " and the exception's text as the failure.
bool GamePreloader::RunStep(std::string_view name, const std::function<void()>& step) {
    // A content problem found meanwhile (a tree that failed its check) stops here too.
    if (GameLauncher::HasFailed()) return false;
    if (!_gameMain) {
        GameLauncher::Fail(fmt::format("{0}: GameMain is gone", name));
        return false;
    }
    try {
        step();
    } catch (const std::exception& e) {
        // An exception is caught here because it must become a reported failure rather than escape
        // into the routine. Types not derived from std::exception are not caught.
        GameLauncher::Fail(fmt::format("{0}: {1}", name, e.what()));
        return false;
    }
    Log::Info<GamePreloader>(fmt::format("{0} done", name));
    return true;
}

Engine::Routine GamePreloader::LoadGameRoutine() {
    // Both start now and run side by side.
    InternetConnectionCheckRoutine internetCheck;
    RemoteConfigInitializationRoutine remoteConfig;
    // Waiting for one after the other costs only the longer of the two: checks of 2 s and 5 s are
    // both over after about 5 s.
    co_await internetCheck;
    co_await remoteConfig;

    // The blocker resolved next is registered by this step, so input cannot be blocked any
    // earlier.
    if (!RunStep("Core systems set-up", [this] { _gameMain->SetupCoreSystems(); })) co_return;
    // No tap counts until the gameplay scene is ready.
    Services::SL::Resolve<Interactive::IInteractiveBlocker>().Block(this);
    const Engine::Task<void> assets = _gameMain->LoadGameplayAssets();
    const auto assetsLoading = Velto::Tools::Routines::TaskRoutineExtensions::ToRoutine(assets);
    const auto sceneLoading = Engine::SceneManager::LoadSceneAsync(std::string(GameConstants::GameplaySceneName),
                                                                   Engine::LoadSceneMode::Single);
    // The scene may activate as soon as it is ready, even while assets are still loading; gameplay
    // set-up below waits for both.
    sceneLoading->AllowSceneActivation = true;
    co_await assetsLoading;
    // Checked before waiting for the scene, so a broken asset ends the start-up without waiting
    // for that load.
    if (assets.IsFaulted()) {
        GameLauncher::Fail(assets.ErrorText());
        co_return;
    }
    Log::Info<GamePreloader>("Gameplay assets loaded");
    const Engine::Task<void> scene = sceneLoading->Completion();
    co_await scene;
    if (scene.IsFaulted()) {
        GameLauncher::Fail(scene.ErrorText());
        co_return;
    }
    Log::Info<GamePreloader>("Scene Main loaded");

    // If no scene of that name is found, the active scene is left as it is and the routine goes
    // on.
    if (Engine::Scene* main = Engine::SceneManager::FindScene(GameConstants::GameplaySceneName)) {
        Engine::SceneManager::SetActiveScene(*main);
    }
    // RunStep looks at HasFailed first, so a required field found missing while the gameplay scene
    // was built stops the start-up here.
    if (!RunStep("Gameplay systems set-up", [this] { _gameMain->SetupGameplay(); })) co_return;
    co_await Engine::WaitForSeconds{SettleDelay};
    // Input stays blocked until the curtains have finished moving; FireSceneReadySignal releases
    // it.
    co_await OpenCurtains();
    FireSceneReadySignal();
    // Comes last, since it destroys the object this routine works on.
    Engine::SceneObject::Destroy(GetSceneObject());
}

std::shared_ptr<Engine::CustomYieldInstruction> GamePreloader::OpenCurtains() {
    // Missing curtains are logged but do not stop the start-up. This test also guards the use of
    // curtainsTransform below, which would dangle once the object is gone.
    if (!_curtainsObject) {
        Log::Error(this, "The curtains are gone; nothing to open");
        // An instruction that is already finished lets the caller wait on the result without a
        // null check.
        return std::make_shared<Done>();
    }
    return Engine::Tween::MoveY(*curtainsTransform, CurtainsOpenY, CurtainsOpenDuration)
        .SetEase(Engine::Ease::Linear)
        .WaitForCompletion();
}

void GamePreloader::FireSceneReadySignal() {
    auto& signalBus = Services::SL::Resolve<Signals::ISignalBus>();
    // Pairs with the Block in LoadGameRoutine and must pass the same owner. It precedes the
    // signal, so this block is already lifted when listeners are told that the scene is ready.
    Services::SL::Resolve<Interactive::IInteractiveBlocker>().Unblock(this);
    signalBus.Fire(Signals::SceneSignals::ChangeFinished(Models::SceneType::Main));
    Log::Info<GamePreloader>("Scene Main is ready");
    // Ends the Starting state as the last act, so a tree built before this point with a required
    // field missing still fails the start-up.
    GameLauncher::OnGameStarted();
}

void RegisterPreloaderComponents() {
    Engine::ComponentRegistry::Register<GamePreloader>(
        "GamePreloader", [](GamePreloader& preloader, const Engine::FieldReader& fields) {
            // Uses the same field name as DeclareFields, so reading the data and the later check
            // report a missing transform alike.
            fields.Require("curtainsTransform", preloader.curtainsTransform);
        });
}

}  // namespace Game
