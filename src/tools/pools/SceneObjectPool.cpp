/*
 * Keeps released scene objects in a queue and hands them out again before making new ones. Awake
 * fills the queue by creating copies and releasing them at once, so they take the same path as
 * later returns. GetObject takes from the front and ReleaseObject adds at the back. Once OnDestroy
 * has set the flag, both leave the queue alone.
 */
#include "tools/pools/SceneObjectPool.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "engine/templates/Instantiate.h"
#include "tools/log/Log.h"
#include "tools/pools/IReusableObject.h"

namespace Velto::Tools::Pool {

Engine::SceneObject* SceneObjectPool::GetObject() {
    if (_isDestroyed) return nullptr;
    while (!_freeObjects.empty()) {
        Engine::Handle<Engine::SceneObject> free = _freeObjects.front();
        _freeObjects.pop_front();
        // A free copy destroyed from outside is simply forgotten.
        if (!free || free->IsDestroyRequested()) continue;
        free->SetActive(true);
        return free.Get();
    }
    // Checked only when no free copy is left, so released objects are still handed out by a pool
    // without a template.
    if (!objectTemplate) {
        Log::Log::Error(this, "Pool has no object template");
        return nullptr;
    }
    return &Engine::Instantiate(*objectTemplate);
}

void SceneObjectPool::ReleaseObject(Engine::SceneObject& instance) {
    if (_isDestroyed) return;
    instance.SetActive(false);
    _freeObjects.push_back(instance.GetHandle());
    // A reused copy is still a child of the pool; only one made when the queue was empty, or moved
    // elsewhere since, needs a new parent.
    if (instance.Parent() != &GetSceneObject()) instance.SetParent(&GetSceneObject());
}

void SceneObjectPool::ReleaseObject(IReusableObject& reusable) {
    // The reset runs before the object is deactivated and queued.
    reusable.ReleaseForReuse();
    ReleaseObject(reusable.GetReusableObject());
}

void SceneObjectPool::Awake() {
    if (!objectTemplate) return;
    // An initialCount of 3 leaves three free copies; zero or less creates none.
    for (std::int32_t i = 0; i < initialCount; ++i) {
        ReleaseObject(Engine::Instantiate(*objectTemplate, GetTransform()));
    }
}

void SceneObjectPool::OnDestroy() {
    // Set before the copies are destroyed, so a release made from here on cannot add to the queue
    // being walked.
    _isDestroyed = true;
    for (const auto& free : _freeObjects) {
        if (free) Engine::SceneObject::Destroy(*free);
    }
    _freeObjects.clear();
}

void SceneObjectPool::DeclareFields(RequiredFieldList& fields) const {
    fields.Add("objectTemplate", objectTemplate);
}

void RegisterPoolComponents() {
    Engine::ComponentRegistry::Register<SceneObjectPool>("SceneObjectPool",
                                                         [](SceneObjectPool& pool, const Engine::FieldReader& f) {
                                                             f.Require("objectTemplate", pool.objectTemplate);
                                                             f.Read("initialCount", pool.initialCount);
                                                         });
}

}  // namespace Velto::Tools::Pool
