/*
 * Keeps the registry of enabled graphics that raycasting reads, and combines a graphic's own
 * colour with the fading of its groups.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

std::vector<Graphic*>& Registry() {
    static std::vector<Graphic*> graphics;
    return graphics;
}

}  // namespace

// Removing here as well as in OnDisable keeps a dangling pointer out of the registry; erasing an
// absent entry does nothing.
Graphic::~Graphic() { std::erase(Registry(), this); }

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Color Graphic::DrawnColor() const {
    Color drawn = color;
    // Applied to a copy, so the stored colour keeps its own alpha.
    drawn.a *= CanvasGroup::EffectiveAlpha(GetSceneObject());
    return drawn;
}

const std::vector<Graphic*>& Graphic::Active() { return Registry(); }

void Graphic::OnEnable() {
    EventSystem::EnsureInstalled();
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
}

void Graphic::OnDisable() { std::erase(Registry(), this); }

}  // namespace Engine
