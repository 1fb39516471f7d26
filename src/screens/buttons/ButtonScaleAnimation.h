#pragma once

#include "engine/math/Vector3.h"
#include "screens/buttons/ButtonAnimation.h"

namespace Engine {
class Transform;
}

namespace Game::Ui {

// Shrinks the button's root to the pressed scale and springs it back.
class ButtonScaleAnimation : public ButtonAnimation {
public:
    Engine::Vector3 _pressedScale{0.9f, 0.9f, 1.0f};
    // The scaled transform; the button's own when not set.
    Engine::Transform* _animRoot = nullptr;

protected:
    Engine::Tween GetPressTween(float duration) override;
    Engine::Tween GetReleaseTween(float duration) override;
    void Reset() override;

private:
    Engine::Transform& Root() const;
};

}  // namespace Game::Ui
