/*
 * Plays a kitchen prop's action by cross-fading an animator that Init adds to the prop's own scene
 * object. One float passed to PlayAction is a delay, two are transition settings, and every
 * variant ends in the one with two.
 */
#include "gameplay/chef/ChefStuffView.h"

#include "engine/animation/Animator.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneObject.h"

namespace Game::Systems::Chef {

void ChefStuffView::Init(const ChefStuffSceneData& data) {
    _data = data;
    // Hashed once here, so that playing the action needs no string work.
    _actionStateHash = Engine::Animator::StringToHash(ActionStateName);
    _animator = &GetSceneObject().AddComponent<Engine::Animator>();
    _animator->SetController(Engine::Animator::ResolveController(data.AnimatorController));
}

void ChefStuffView::PlayAction() { PlayAction(_data.TransitionDuration, _data.TransitionOffset); }

void ChefStuffView::PlayAction(float delay) { Engine::RoutineScheduler::Start(PlayActionDelayed(delay), this); }

void ChefStuffView::PlayAction(float transitionDuration, float transitionOffset) {
    if (_animator != nullptr) _animator->CrossFadeInFixedTime(_actionStateHash, transitionDuration, 0, transitionOffset);
}

Engine::Routine ChefStuffView::PlayActionDelayed(float delay) {
    co_await Engine::WaitForSeconds{delay};
    // The transition settings are read after the wait, not when the delay was requested.
    PlayAction();
}

}  // namespace Game::Systems::Chef
