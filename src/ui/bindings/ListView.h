#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"

namespace Game::Ui {

// The item views found under a container, gathered on first use and then
// kept: later changes to the children are not seen.
template <class T>
class ListView {
public:
    ListView() = default;
    explicit ListView(Engine::Handle<Engine::SceneObject> container) : _container(std::move(container)) {}

    void SetContainer(Engine::Handle<Engine::SceneObject> container) { _container = std::move(container); }
    const Engine::Handle<Engine::SceneObject>& Container() const { return _container; }

    const std::vector<T*>& Items() { return GetItems(); }

    // Components of type T on the container and its descendants that are
    // active at the first call.
    const std::vector<T*>& GetItems() {
        if (!_gathered) {
            _gathered = true;
            if (Engine::SceneObject* container = _container.Get()) {
                container->GetComponentsInChildren<T>(_items);
            }
        }
        return _items;
    }

private:
    Engine::Handle<Engine::SceneObject> _container;
    std::vector<T*> _items;
    bool _gathered = false;
};

}  // namespace Game::Ui
