#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/Task.h"

namespace Engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous scene load. The load completes its preparation
// over later frames; with AllowSceneActivation false it stops at progress 0.9
// and activates once the flag is set.
class AsyncOperation {
public:
    bool IsDone() const { return _isDone; }
    float Progress() const { return _progress; }
    bool AllowSceneActivation = true;
    // Completes when IsDone becomes true; faults when the scene cannot be built.
    Task<void> Completion() const { return _completion.GetTask(); }

private:
    friend class SceneManager;
    friend class SceneLoading;
    bool _isDone = false;
    float _progress = 0.0f;
    TaskCompletionSource<void> _completion;
};

// Loaded scenes, the active scene, and the persistent scene for objects that
// survive single-mode loads. Scenes are built from "<content>/scenes/<name>.json".
class SceneManager {
public:
    // The scene new root objects go to; an empty "Default" scene is made on
    // first use when none is loaded.
    static Scene& ActiveScene();
    // False when the scene is not loaded.
    static bool SetActiveScene(Scene& scene);
    static Scene& PersistentScene();
    static Scene* FindScene(std::string_view name);
    static std::vector<Scene*> LoadedScenes();

    // Single mode: every object not marked persistent is destroyed when the
    // new scene activates; the new scene becomes active.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Builds a scene in code (tests, the preloader) and makes it active.
    static Scene& CreateScene(const std::string& name, bool makeActive = true);

    using SceneLoadedHandler = std::function<void(Scene&, LoadSceneMode)>;
    static int AddSceneLoaded(SceneLoadedHandler handler);
    static void RemoveSceneLoaded(int token);

    // Directory holding "<name>.json" scene descriptions (default:
    // "<content>/scenes").
    static void SetScenesDirectory(std::string directory);
    static std::string ScenesDirectory();

    // Advances pending loads; called once per frame by the frame loop.
    static void PollLoads();
    // Destroys every scene, for a fresh start (tests, shutdown).
    static void Reset();
};

}  // namespace Engine
