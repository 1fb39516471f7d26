/*
 * Resolves what canvas groups do to an object by walking from it up through its parents. Each
 * query passes ForEachGroup a lambda that folds one group into a captured result, so nothing is
 * cached and an object without groups gets alpha 1 and both permissions.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Visits the enabled groups that govern `object`, nearest first, stopping
// after one that ignores its parents. Stops early when visit returns false.
template <class Visit>
void ForEachGroup(const SceneObject& object, Visit visit) {
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk
            // either.
            if (group == nullptr || !group->IsEnabled()) continue;
            if (!visit(*group)) return;
            if (group->ignoreParentGroups) return;
        }
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        alpha *= group.Alpha();
        // A product of 0 cannot rise again, so the walk ends there; 0.5 under 0.5 gives 0.25 and
        // goes on.
        return alpha > 0.0f;
    });
    return alpha;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        allowed = group.blocksRaycasts && group.Alpha() > 0.0f;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        allowed = group.interactable;
        return allowed;
    });
    return allowed;
}

}  // namespace Engine
