/*
 * Supplies the press and release steps of the base animation as scale tweens on one transform,
 * with (1, 1, 1) as the resting scale.
 */
#include "screens/buttons/ButtonScaleAnimation.h"

#include "engine/scene/Transform.h"

namespace Game::Ui {

Engine::Transform& ButtonScaleAnimation::Root() const { return _animRoot != nullptr ? *_animRoot : GetTransform(); }

Engine::Tween ButtonScaleAnimation::GetPressTween(float duration) {
    return Engine::Tween::Scale(Root(), _pressedScale, duration);
}

Engine::Tween ButtonScaleAnimation::GetReleaseTween(float duration) {
    return Engine::Tween::Scale(Root(), Engine::Vector3(1.0f, 1.0f, 1.0f), duration);
}

// Jumps to the resting scale at once, without a tween.
void ButtonScaleAnimation::Reset() { Root().SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f)); }

}  // namespace Game::Ui
