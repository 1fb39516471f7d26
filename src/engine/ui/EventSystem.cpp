/*
 * Turns raw pointer events into hover, press, drag, click and selection calls on UI components.
 * Route finds the pointer's state, and the down, move and up steps each raycast afresh, build the
 * event data, and deliver it through FindHandler and Execute. Handles remember the objects
 * involved between events, because handlers may destroy them. The shared static state also holds
 * the registered selectables and the current selection.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <deque>

#include "engine/input/Input.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiHierarchy.h"

namespace Engine {
namespace {

// What is remembered between the events of one pointer. The position is that of the previous event
// and serves to compute delta; the press fields are filled on down and the handles among them
// cleared on up.
struct PointerState {
    int id = 0;
    bool pressed = false;
    Vector2 position{};
    Vector2 pressPosition{};
    Handle<SceneObject> hovered;
    Handle<SceneObject> pressHit;   // what was hit at press
    Handle<SceneObject> clickTarget;
    Handle<SceneObject> dragTarget;
};

struct EventState {
    std::vector<PointerState> pointers;
    // Raw pointers, so a selectable must be unregistered before it is destroyed.
    std::vector<Selectable*> selectables;
    Handle<Selectable> selected;
};

EventState& State() {
    static EventState state;
    return state;
}

// Finds the pointer's state or adds one on first sight of its id. The reference points into a
// vector and holds until a pointer is added or removed.
PointerState& PointerFor(int id) {
    auto& pointers = State().pointers;
    for (auto& p : pointers) {
        if (p.id == id) return p;
    }
    pointers.push_back(PointerState{});
    pointers.back().id = id;
    return pointers.back();
}

// Dead, inactive or disabled components do not count, so an event climbs past an object whose
// handlers are all switched off.
template <class I>
bool HasHandler(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsAlive() && component->IsActiveAndEnabled() && dynamic_cast<I*>(component.get()) != nullptr) {
            return true;
        }
    }
    return false;
}

template <class I>
SceneObject* FindHandler(SceneObject* start) {
    for (SceneObject* o = start; o != nullptr; o = o->Parent()) {
        if (HasHandler<I>(*o)) return o;
    }
    return nullptr;
}

// Target lists of the events being delivered, one per nesting level (a
// handler may route another event), kept so routing allocates nothing once
// the lists have grown. A deque, so a deeper level never moves the others.
struct TargetPool {
    std::deque<std::vector<Handle<Component>>> lists;
    std::size_t depth = 0;
};

TargetPool& Targets() {
    static TargetPool pool;
    return pool;
}

// This level's list, given back however the delivery ends.
class TargetList {
public:
    TargetList() {
        // The depth picks the list: an outer delivery uses list 0 and one started inside its
        // handler uses list 1. A new list is added when this depth is reached for the first time.
        TargetPool& pool = Targets();
        if (pool.depth == pool.lists.size()) pool.lists.emplace_back();
        _list = &pool.lists[pool.depth++];
    }
    ~TargetList() {
        // Clearing keeps the vector's capacity for reuse. Levels end in reverse order of their
        // start, so stepping depth down frees this one.
        _list->clear();
        --Targets().depth;
    }
    TargetList(const TargetList&) = delete;
    TargetList& operator=(const TargetList&) = delete;
    std::vector<Handle<Component>>& operator*() { return *_list; }

private:
    std::vector<Handle<Component>>* _list;
};

// Calls `call` on every enabled handler component of `object`. The list is
// taken first because handlers may add components.
template <class I, class Call>
void Execute(SceneObject* object, Call call) {
    if (object == nullptr) return;
    TargetList list;
    std::vector<Handle<Component>>& targets = *list;
    for (const auto& component : object->Components()) {
        if (dynamic_cast<I*>(component.get()) != nullptr) targets.emplace_back(component.get());
    }
    for (const Handle<Component>& target : targets) {
        Component* component = target.Get();
        // Checked again right before the call, because an earlier handler in the same delivery may
        // have destroyed or disabled this component.
        if (component == nullptr || !component->IsAlive() || !component->IsActiveAndEnabled()) continue;
        call(*dynamic_cast<I*>(component));
    }
}

// Delta is measured from the pointer's stored position, so Route must update that after delivery.
// From (10, 10) to (14, 9) it is (4, -1).
PointerEventData MakeData(const PointerState& pointer, Vector2 position, SceneObject* hit) {
    PointerEventData data;
    data.pointerId = pointer.id;
    data.position = position;
    data.pressPosition = pointer.pressPosition;
    data.delta = position - pointer.position;
    data.hitObject = hit;
    return data;
}

// Sends exit to the objects the pointer left and enter to those it reached.
void UpdateHover(PointerState& pointer, SceneObject* hit, const PointerEventData& data) {
    SceneObject* old = pointer.hovered.Get();
    if (old == hit) return;
    // Stored before the handlers run, so an event routed from inside one compares against the new
    // object.
    pointer.hovered = Handle<SceneObject>(hit);
    for (SceneObject* o = old; o != nullptr; o = o->Parent()) {
        // Stops at the first ancestor both objects share. Moving from child B to child C of A
        // sends exit to B and enter to C, while A, still hovered, gets neither.
        if (hit != nullptr && UiHierarchy::IsAncestorOrSelf(*o, *hit)) break;
        Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    for (SceneObject* o = hit; o != nullptr; o = o->Parent()) {
        if (old != nullptr && UiHierarchy::IsAncestorOrSelf(*o, *old)) break;
        Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

// Interactability is not tested here: a non-interactable selectable still ends the search, and
// OnDown then clears the selection instead of picking one further up.
Selectable* FirstSelectable(SceneObject* start) {
    for (SceneObject* o = start; o != nullptr; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            auto* selectable = dynamic_cast<Selectable*>(component.get());
            if (selectable != nullptr && selectable->IsActiveAndEnabled()) return selectable;
        }
    }
    return nullptr;
}

bool IsHittable(const Component& target, Vector2 point) {
    if (!target.IsAlive() || !target.IsActiveAndEnabled()) return false;
    const SceneObject& object = target.GetSceneObject();
    // Most widgets miss the point, so the rectangle is tested first.
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr || !rect->ContainsScreenPoint(point)) return false;
    const Canvas* canvas = Canvas::Of(object);
    return canvas != nullptr && canvas->IsScreenSpace() && CanvasGroup::AllowsRaycasts(object);
}

// True when `a` lies above `b`.
bool IsAbove(const SceneObject& a, const SceneObject& b) {
    // Dereferencing Canvas::Of relies on both objects having passed IsHittable, which requires a
    // canvas.
    const Canvas& ca = Canvas::Of(a)->SortingCanvas();
    const Canvas& cb = Canvas::Of(b)->SortingCanvas();
    if (ca.sortingLayer != cb.sortingLayer) return ca.sortingLayer > cb.sortingLayer;
    if (ca.sortingOrder != cb.sortingOrder) return ca.sortingOrder > cb.sortingOrder;
    // Reached when layer and order tie; the object later in the hierarchy is on top.
    return UiHierarchy::Compare(a, b) > 0;
}

void Consider(const Component& target, Vector2 point, SceneObject*& best) {
    if (!IsHittable(target, point)) return;
    SceneObject& object = target.GetSceneObject();
    if (best == nullptr || IsAbove(object, *best)) best = &object;
}

void OnDown(PointerState& pointer, Vector2 position) {
    SceneObject* hit = EventSystem::Raycast(position);
    pointer.pressed = true;
    // Must precede MakeData, which copies the press position into the event.
    pointer.pressPosition = position;
    const PointerEventData data = MakeData(pointer, position, hit);
    UpdateHover(pointer, hit, data);

    Selectable* selectable = FirstSelectable(hit);
    // A press on empty space or on something not interactable clears the selection. This happens
    // before the pointer-down handlers run.
    EventSystem::SetSelected(selectable != nullptr && selectable->IsInteractable() ? selectable : nullptr);

    // The targets are fixed at press, so a drag keeps going to the same object after the pointer
    // has left it.
    pointer.pressHit = Handle<SceneObject>(hit);
    pointer.clickTarget = Handle<SceneObject>(FindHandler<IPointerClickHandler>(hit));
    pointer.dragTarget = Handle<SceneObject>(FindHandler<IDragHandler>(hit));
    Execute<IPointerDownHandler>(FindHandler<IPointerDownHandler>(hit),
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void OnMove(PointerState& pointer, Vector2 position) {
    SceneObject* hit = EventSystem::Raycast(position);
    const PointerEventData data = MakeData(pointer, position, hit);
    UpdateHover(pointer, hit, data);
    // There is no distance threshold: each move while pressed counts as a drag, and an empty drag
    // target is ignored by Execute.
    if (pointer.pressed) {
        Execute<IDragHandler>(pointer.dragTarget.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void OnUp(PointerState& pointer, Vector2 position) {
    SceneObject* hit = EventSystem::Raycast(position);
    const PointerEventData data = MakeData(pointer, position, hit);
    if (pointer.pressed) {
        // The release goes to the handler above the pressed object, even when the pointer is now
        // elsewhere.
        Execute<IPointerUpHandler>(FindHandler<IPointerUpHandler>(pointer.pressHit.Get()),
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        SceneObject* clickTarget = pointer.clickTarget.Get();
        // Handler objects are compared, not hit objects, so pressing a button's label and
        // releasing on its background still clicks. The handle is read after the up handlers, so a
        // target they destroyed gives no click.
        if (clickTarget != nullptr && FindHandler<IPointerClickHandler>(hit) == clickTarget) {
            Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
    }
    pointer.pressed = false;
    pointer.pressHit.Reset();
    pointer.clickTarget.Reset();
    pointer.dragTarget.Reset();
    // A lifted finger is nowhere any more; the mouse stays where it is.
    UpdateHover(pointer, pointer.id == Input::MousePointerId ? hit : nullptr, data);
}

}  // namespace

// Repeated calls set the same function again, so each enabling graphic may call this.
void EventSystem::EnsureInstalled() { Input::SetPointerRouter(&EventSystem::Route); }

void EventSystem::Route(const PointerEvent& event) {
    PointerState& pointer = PointerFor(event.pointerId);
    switch (event.type) {
        case PointerEventType::Down:
            OnDown(pointer, event.position);
            break;
        case PointerEventType::Move:
            OnMove(pointer, event.position);
            break;
        case PointerEventType::Up:
            OnUp(pointer, event.position);
            break;
    }
    // Updated after delivery, since the handlers' delta needs the previous position.
    pointer.position = event.position;
    // A lifted finger is forgotten, so fresh finger ids do not pile up.
    if (event.type == PointerEventType::Up && event.pointerId != Input::MousePointerId) {
        auto& pointers = State().pointers;
        std::erase_if(pointers, [&](const PointerState& p) { return p.id == event.pointerId; });
    }
}

// Scans the graphics, then the selectables without one, keeping the topmost hit. The order of
// either list does not matter because IsAbove decides; nullptr means nothing was hit.
SceneObject* EventSystem::Raycast(Vector2 screenPoint) {
    SceneObject* best = nullptr;
    for (const Graphic* graphic : Graphic::Active()) {
        if (graphic->raycastTarget) Consider(*graphic, screenPoint, best);
    }
    for (const Selectable* selectable : State().selectables) {
        // A selectable with a graphic is represented by it above, so turning off that graphic's
        // raycastTarget takes the selectable's own rectangle out of the raycast too.
        if (selectable->GetComponent<Graphic>() == nullptr) Consider(*selectable, screenPoint, best);
    }
    return best;
}

Selectable* EventSystem::CurrentSelected() { return State().selected.Get(); }

void EventSystem::SetSelected(Selectable* selectable) {
    EventState& s = State();
    Selectable* previous = s.selected.Get();
    if (previous == selectable) return;
    // The new selection is stored before the callbacks, so CurrentSelected already returns it
    // inside OnDeselect.
    s.selected = Handle<Selectable>(selectable);
    if (previous != nullptr) previous->OnDeselect();
    if (selectable != nullptr) selectable->OnSelect();
}

void EventSystem::RegisterSelectable(Selectable& selectable) {
    auto& list = State().selectables;
    // The duplicate check lets a selectable register repeatedly and still be tested once per
    // raycast.
    if (std::find(list.begin(), list.end(), &selectable) == list.end()) list.push_back(&selectable);
}

void EventSystem::UnregisterSelectable(Selectable& selectable) { std::erase(State().selectables, &selectable); }

// Registered selectables are kept, and the old selection is dropped without an OnDeselect call.
void EventSystem::ResetForTests() {
    EventState& s = State();
    s.pointers.clear();
    s.selected.Reset();
}

}  // namespace Engine
