#pragma once

#include "engine/scene/SceneObject.h"
#include "tools/log/TypeName.h"
#include "tools/singletons/ComponentSingleton.h"

namespace Velto::Tools {

// A component singleton created on first use on its own scene object named
// after T, which survives scene loads.
template <class T>
class PersistentComponentSingleton : public ComponentSingleton<T> {
public:
    static T* Instance() {
        using Base = ComponentSingleton<T>;
        if (!Base::_instance) {
            auto& object = Engine::SceneObject::Create(Log::TypeName::Short(typeid(T)));
            T& component = object.template AddComponent<T>();
            // The engine delays Awake for inactive objects; register anyway.
            static_cast<PersistentComponentSingleton&>(component).Register();
        }
        return Base::_instance.Get();
    }

private:
    void OnRegistered() override { this->GetSceneObject().MarkPersistent(); }
};

}  // namespace Velto::Tools
