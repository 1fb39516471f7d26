#pragma once

#include <cstdint>
#include <deque>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Velto::Tools::Pool {

class IReusableObject;

// Reusable copies of one template. Free copies are inactive children of the
// pool; they are handed out oldest first. When the pool runs dry it makes
// copies that are not its children until they are released into it.
class SceneObjectPool : public RequiredFieldsComponent {
public:
    Engine::Handle<Engine::SceneObject> objectTemplate;
    std::int32_t initialCount = 0;

    // nullptr once the pool is being destroyed.
    Engine::SceneObject* GetObject();
    template <class T>
    T* GetObject() {
        Engine::SceneObject* instance = GetObject();
        return instance != nullptr ? instance->GetComponent<T>() : nullptr;
    }

    // Hides the instance and keeps it for reuse. Nothing is checked: an
    // instance released twice is handed out twice.
    void ReleaseObject(Engine::SceneObject& instance);
    // Lets the component reset itself first, even into a destroyed pool.
    void ReleaseObject(IReusableObject& reusable);

    std::size_t FreeCount() const { return _freeObjects.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void DeclareFields(RequiredFieldList& fields) const override;

private:
    std::deque<Engine::Handle<Engine::SceneObject>> _freeObjects;
    bool _isDestroyed = false;
};

// Adds "SceneObjectPool" to the component registry.
void RegisterPoolComponents();

}  // namespace Velto::Tools::Pool
