/*
 * Keeps the event system informed about which widgets can be operated. Enabling registers a
 * widget, while disabling unregisters it and gives up the selection if it holds it. Subclasses
 * overriding OnEnable or OnDisable need to call these versions to keep that.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetSceneObject());
}

RectTransform* Selectable::GetRectTransform() const { return GetComponent<RectTransform>(); }

bool Selectable::IsSelected() const { return EventSystem::CurrentSelected() == this; }

Selectable::~Selectable() { EventSystem::UnregisterSelectable(*this); }

void Selectable::OnEnable() {
    EventSystem::EnsureInstalled();
    EventSystem::RegisterSelectable(*this);
}

void Selectable::OnDisable() {
    EventSystem::UnregisterSelectable(*this);
    if (IsSelected()) EventSystem::SetSelected(nullptr);
}

}  // namespace Engine
