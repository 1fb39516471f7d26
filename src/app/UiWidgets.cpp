/*
 * Finds UI objects in the loaded scenes and turns them into touches. All gathers them by walking
 * each scene from its roots, Find filters that list by name or path and sorts it by drawing order,
 * and Tap queues a press and a release at the centre of one. Nothing is cached: each search walks
 * the scenes again, so the pointers reflect the moment of the call.
 */
#include "app/UiWidgets.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHierarchy.h"
#include "tools/utils/TransformUtils.h"

namespace App {
namespace {

// An inactive object ends the walk for its whole branch, so testing each object's own flag is
// enough. An object that does not qualify itself is still descended into, as its children may.
void Collect(Engine::SceneObject& object, std::vector<Engine::SceneObject*>& out) {
    if (!object.ActiveSelf()) return;
    if (object.GetComponent<Engine::RectTransform>() != nullptr) {
        const Engine::Canvas* canvas = Engine::Canvas::Of(object);
        if (canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsScreenSpace()) out.push_back(&object);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), out);
}

// The tail must start at a path segment: "Attack/BuyButton" matches "Hud/Attack/BuyButton" but not
// "Hud/BigAttack/BuyButton". The size test comes first because the unsigned subtractions would
// wrap on a shorter path.
bool PathEndsWith(const std::string& path, const std::string& tail) {
    if (path == tail) return true;
    return path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
           path[path.size() - tail.size() - 1] == '/';
}

// True when `a` is drawn over `b`.
bool DrawnOver(const Engine::SceneObject& a, const Engine::SceneObject& b) {
    // Both objects must have a canvas, which holds for what Collect gathers. Layer decides first,
    // then order, and the hierarchy settles what is left.
    const Engine::Canvas& ca = Engine::Canvas::Of(a)->SortingCanvas();
    const Engine::Canvas& cb = Engine::Canvas::Of(b)->SortingCanvas();
    if (ca.sortingLayer != cb.sortingLayer) return ca.sortingLayer > cb.sortingLayer;
    if (ca.sortingOrder != cb.sortingOrder) return ca.sortingOrder > cb.sortingOrder;
    return Engine::UiHierarchy::Compare(a, b) > 0;
}

}  // namespace

std::vector<Engine::SceneObject*> UiWidgets::All() {
    std::vector<Engine::Scene*> scenes = Engine::SceneManager::LoadedScenes();
    scenes.push_back(&Engine::SceneManager::PersistentScene());
    std::vector<Engine::SceneObject*> widgets;
    for (Engine::Scene* scene : scenes) {
        for (Engine::SceneObject* root : scene->GetRootObjects()) Collect(*root, widgets);
    }
    return widgets;
}

std::vector<Engine::SceneObject*> UiWidgets::Find(const std::string& nameOrPath) {
    std::vector<Engine::SceneObject*> found;
    for (Engine::SceneObject* widget : All()) {
        if (widget->Name() == nameOrPath || PathEndsWith(Velto::Tools::TransformUtils::GetPath(widget), nameOrPath)) {
            found.push_back(widget);
        }
    }
    // A stable sort keeps objects that compare equal in the order in which All found them.
    std::stable_sort(found.begin(), found.end(),
                     [](const Engine::SceneObject* a, const Engine::SceneObject* b) { return DrawnOver(*a, *b); });
    return found;
}

// When there is no rectangle, x and y are left untouched.
bool UiWidgets::Centre(const Engine::SceneObject& widget, float& x, float& y) {
    const auto* rect = widget.GetComponent<Engine::RectTransform>();
    if (rect == nullptr) return false;
    const Engine::Vector2 centre = rect->ScreenRect().Center();
    x = centre.x;
    y = centre.y;
    return true;
}

// Counts 1 to 999, then 0, then 1 again, shared by all callers; an id comes back after 1000 calls.
int UiWidgets::NextPointerId() {
    static int next = 0;
    next = (next + 1) % 1000;
    return next;
}

// True means that the touch was queued, not that the widget reacted to it.
bool UiWidgets::Tap(const Engine::SceneObject& widget) {
    float x = 0.0f;
    float y = 0.0f;
    if (!Centre(widget, x, y)) return false;
    const int pointer = NextPointerId();
    Engine::Input::QueuePointerDown(x, y, pointer);
    Engine::Input::QueuePointerUp(x, y, pointer);
    return true;
}

}  // namespace App
