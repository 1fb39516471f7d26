#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/routines/Routine.h"

namespace Engine {
class AsyncOperation;
class SceneObject;
}  // namespace Engine

namespace Game {

// Starts the game from its first scene and tells how the start-up went.
// A content problem (a scene or template that cannot be built, a required
// field left empty, a gameplay asset that fails, a system whose records are
// missing) stops the start-up: it is reported and the application is asked
// to quit, instead of failing somewhere in the game later.
class GameLauncher {
public:
    static constexpr std::string_view FirstSceneName = "Preloader";
    // Seconds of the frame clock after which a start-up that neither
    // finished nor failed counts as stuck.
    static constexpr double StartupTimeLimit = 120.0;

    // Every component type the game's scenes and templates use; repeatable.
    static void RegisterComponentTypes();
    // Requests the first scene (built in the next frame) and checks every
    // tree built from data until the game has started.
    static void Launch();

    static bool IsLaunched() { return _state != State::Idle; }
    // True from the end of the frame in which the gameplay scene was announced ready.
    static bool IsGameStarted() { return _state == State::Started; }
    static bool HasFailed() { return _state == State::Failed; }
    // Every problem reported, one per line.
    static const std::string& FailureText() { return _failure; }

    // Called by the preloader right after announcing the gameplay scene.
    static void OnGameStarted();
    // Stops the start-up: logs the problem and asks the application to quit.
    static void Fail(const std::string& problem);

    // Takes the game down in dependency order before the process ends, so
    // no static is destroyed before what still refers to it: the profile
    // managers while the systems and tickers they listen to exist, then
    // every scene (GameMain and its systems), routines, tweens and requests.
    static void Shutdown();

    // A fresh process state for another start-up (tests, benchmarks): every
    // scene, routine, tween, load, request, profile and config goes.
    static void ResetForTests();

private:
    enum class State { Idle, Starting, Started, Failed };

    static Engine::Routine WatchFirstScene(std::shared_ptr<Engine::AsyncOperation> operation);
    static void OnTreeBuilt(const Engine::SceneObject& root);

    static inline State _state = State::Idle;
    static inline std::string _failure;
    static inline int _builtListener = 0;
};

}  // namespace Game
