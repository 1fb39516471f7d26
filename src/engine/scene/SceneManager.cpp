/*
 * Keeps the list of loaded scenes and carries queued loads from request to activation.
 * LoadSceneAsync only queues; PollLoads takes the front load through Build, CheckAssets and
 * Activate, returning early while assets load or AllowSceneActivation is false, so one load can
 * span many calls. All state sits in one ManagerState, with the persistent scene held apart from
 * the scenes list so that single-mode loads pass it by. Callbacks may call back in here during a
 * teardown, so Activate moves the old scenes out of the list first.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <deque>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ComponentRuntime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateBuilder.h"

namespace Engine {
namespace {

// One queued LoadSceneAsync call. The scene stays null until Build succeeds, which is how
// PollLoads knows not to build the same load twice.
struct PendingLoad {
    std::shared_ptr<AsyncOperation> operation;
    std::string name;
    LoadSceneMode mode;
    std::unique_ptr<Scene> scene;  // built, waiting for activation
};

enum class AssetsState { Loading, Failed, Ready };

struct ManagerState {
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    std::deque<PendingLoad> loads;
    std::vector<std::pair<int, std::shared_ptr<SceneManager::SceneLoadedHandler>>> loadedHandlers;
    int nextToken = 1;
    std::string scenesDirectory;  // empty: under the content directory
};

// Never freed: objects must not be torn down during static destruction.
ManagerState& State() {
    static auto* state = new ManagerState();
    return *state;
}

void TearDown(Scene& scene) {
    // Roots may remove themselves or others in their callbacks; take them one by one.
    for (int guard = 0; scene.RootCount() > 0 && guard < 1000000; ++guard) {
        // The list is fetched afresh each round, and the guard ends the loop if callbacks add
        // roots as fast as it removes them.
        ComponentRuntime::DestroyNow(*scene.GetRootObjects().back());
    }
    // Whatever callbacks keep re-adding is dropped without further calls.
    while (scene.RootCount() > 0) scene.ReleaseRoot(*scene.GetRootObjects().back()).reset();
}

void FireSceneLoaded(Scene& scene, LoadSceneMode mode) {
    // Copy: handlers may add or remove handlers.
    const auto handlers = State().loadedHandlers;
    // A handler removed by an earlier one in this round is still called; one added now first hears
    // of the next load.
    for (const auto& [token, handler] : handlers) (*handler)(scene, mode);
}

}  // namespace

// A lookup that can change state: with no scene in the list it creates "Default" and makes it
// active, which is how objects made during a teardown find a home.
Scene& SceneManager::ActiveScene() {
    ManagerState& s = State();
    if (s.active == nullptr) {
        if (!s.scenes.empty()) {
            s.active = s.scenes.front().get();
        } else {
            return CreateScene("Default", true);
        }
    }
    return *s.active;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    ManagerState& s = State();
    // Matched by address against the list, so the persistent scene and a scene still waiting in a
    // load are refused.
    const bool known = std::any_of(s.scenes.begin(), s.scenes.end(), [&](const auto& p) { return p.get() == &scene; });
    if (!known || !scene.IsLoaded()) return false;
    s.active = &scene;
    return true;
}

Scene& SceneManager::PersistentScene() {
    ManagerState& s = State();
    if (!s.persistent) s.persistent = std::make_unique<Scene>("Persistent", "");
    return *s.persistent;
}

Scene* SceneManager::FindScene(std::string_view name) {
    for (const auto& scene : State().scenes) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> scenes;
    for (const auto& scene : State().scenes) scenes.push_back(scene.get());
    return scenes;
}

Scene& SceneManager::CreateScene(const std::string& name, bool makeActive) {
    ManagerState& s = State();
    s.scenes.push_back(std::make_unique<Scene>(name, ""));
    Scene& scene = *s.scenes.back();
    if (makeActive || s.active == nullptr) s.active = &scene;
    return scene;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    // Nothing is read here; a scene that cannot be built shows up as a fault on the operation once
    // PollLoads gets to it.
    State().loads.push_back(PendingLoad{operation, name, mode, nullptr});
    return operation;
}

int SceneManager::AddSceneLoaded(SceneLoadedHandler handler) {
    ManagerState& s = State();
    const int token = s.nextToken++;
    s.loadedHandlers.emplace_back(token, std::make_shared<SceneLoadedHandler>(std::move(handler)));
    return token;
}

void SceneManager::RemoveSceneLoaded(int token) {
    std::erase_if(State().loadedHandlers, [token](const auto& entry) { return entry.first == token; });
}

void SceneManager::SetScenesDirectory(std::string directory) { State().scenesDirectory = std::move(directory); }

// Asked for when a load is built, not when it is requested, so a change of directory also applies
// to loads still queued.
std::string SceneManager::ScenesDirectory() {
    const ManagerState& s = State();
    return s.scenesDirectory.empty() ? Platform::ContentDirectory() + "/scenes" : s.scenesDirectory;
}

class SceneLoading {
public:
    // Reads and builds the scene; false (and the operation faulted) on failure.
    static bool Build(PendingLoad& load) {
        const std::string file = SceneManager::ScenesDirectory() + "/" + load.name + ".json";
        SceneBuildResult built = TemplateBuilder::LoadScene(file);
        if (!built.ok) {
            // Done and progress are set before the completion faults, so code woken by it already
            // sees a finished operation.
            load.operation->_isDone = true;
            load.operation->_progress = 1.0f;
            std::string text = fmt::format("Scene \"{0}\" cannot be built", load.name);
            for (const auto& line : built.errors) text += "\n" + line;
            load.operation->_completion.TrySetError(text);
            return false;
        }
        load.scene = std::make_unique<Scene>(load.name, "scenes/" + load.name);
        // Must be false before AddRoot, which would otherwise run lifecycle calls on a scene that
        // is not active yet.
        load.scene->_loaded = false;
        for (auto& root : built.roots) load.scene->AddRoot(std::move(root));
        for (const std::string& address : built.requiredAssets) {
            load.scene->_assets.push_back(AssetCatalog::LoadAsync(address));
        }
        load.operation->_progress = 0.9f;
        return true;
    }

    // The scene activates once the assets it requires have loaded; one that
    // fails to load fails the scene.
    static AssetsState CheckAssets(PendingLoad& load) {
        // Waits for every asset, even after one has failed; the second loop then reports the first
        // failure in list order.
        for (const AssetHandle& asset : load.scene->_assets) {
            if (!asset.IsDone()) return AssetsState::Loading;
        }
        for (const AssetHandle& asset : load.scene->_assets) {
            if (asset.Status() != AssetLoadStatus::Failed) continue;
            const std::string text =
                fmt::format("Scene \"{0}\" cannot be loaded: {1}", load.name, asset.ErrorText());
            Debug::LogError(text);
            load.operation->_isDone = true;
            load.operation->_progress = 1.0f;
            load.operation->_completion.TrySetError(text);
            return AssetsState::Failed;
        }
        return AssetsState::Ready;
    }

    static void Activate(PendingLoad& load) {
        ManagerState& s = State();
        if (load.mode == LoadSceneMode::Single) {
            // Emptied before the teardown so that callbacks no longer find the old scenes through
            // the manager; the local vector keeps them all allocated until the last one is torn
            // down.
            std::vector<std::unique_ptr<Scene>> old = std::move(s.scenes);
            s.scenes.clear();
            s.active = nullptr;
            for (auto& scene : old) TearDown(*scene);
            // Objects made during the teardown went to a fresh default scene; keep it.
        }
        Scene& scene = *load.scene;
        s.scenes.push_back(std::move(load.scene));
        if (load.mode == LoadSceneMode::Single || s.active == nullptr) s.active = &scene;
        // Set before the roots activate, so that a root added by a callback is activated by
        // AddRoot itself; the loop below runs over a snapshot and would miss it.
        scene._loaded = true;
        for (SceneObject* root : scene.GetRootObjects()) ComponentRuntime::Activate(*root);
        FireSceneLoaded(scene, load.mode);
        load.operation->_progress = 1.0f;
        load.operation->_isDone = true;
        load.operation->_completion.TrySetResult();
    }
};

void SceneManager::PollLoads() {
    ManagerState& s = State();
    // One load at a time, in request order, so single-mode loads replace each other predictably.
    while (!s.loads.empty()) {
        PendingLoad& load = s.loads.front();
        if (!load.scene && !SceneLoading::Build(load)) {
            s.loads.pop_front();
            continue;
        }
        const AssetsState assets = SceneLoading::CheckAssets(load);
        if (assets == AssetsState::Loading) return;
        if (assets == AssetsState::Failed) {
            s.loads.pop_front();
            continue;
        }
        if (!load.operation->AllowSceneActivation) return;
        // Taken off the queue before activation, since callbacks may queue further loads or reset
        // the manager.
        PendingLoad ready = std::move(load);
        s.loads.pop_front();
        SceneLoading::Activate(ready);
        // At most one scene activates per call, while a failed load is dropped and the next one
        // tried at once.
        return;
    }
}

void SceneManager::Reset() {
    ManagerState& s = State();
    s.loads.clear();
    std::vector<std::unique_ptr<Scene>> old = std::move(s.scenes);
    s.scenes.clear();
    s.active = nullptr;
    for (auto& scene : old) TearDown(*scene);
    if (s.persistent) TearDown(*s.persistent);
    // Scenes made by callbacks during the teardown go as well.
    for (auto& scene : s.scenes) TearDown(*scene);
    s.scenes.clear();
    s.active = nullptr;
    s.persistent.reset();
    // The token counter is not reset, so a token from before cannot remove a handler added
    // afterwards.
    s.loadedHandlers.clear();
}

}  // namespace Engine
