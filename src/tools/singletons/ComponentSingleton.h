#pragma once

#include "engine/scene/Handle.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Velto::Tools {

// A scene component registered as the process-wide instance of T when it is
// created: class Foo : public ComponentSingleton<Foo>. Set-up code goes in
// Init(); creation itself is not overridable so registration cannot be lost.
template <class T>
class ComponentSingleton : public RequiredFieldsComponent {
public:
    // The registered component, or nullptr (none yet, or destroyed).
    static T* Instance() { return _instance.Get(); }

protected:
    virtual void Init() {}

    void Awake() final { Register(); }

    // Registration: also used when a component is created before it is awake.
    void Register() {
        if (_instance.Get() == static_cast<T*>(this)) {
            return;
        }
        _instance = Engine::Handle<T>(static_cast<T*>(this));
        OnRegistered();
        Init();
    }

    static inline Engine::Handle<T> _instance;

private:
    virtual void OnRegistered() {}
};

}  // namespace Velto::Tools
