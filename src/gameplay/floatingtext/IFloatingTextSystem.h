/*
 * Lets gameplay code show a floating number without knowing about views, pooling or the camera.
 */
#pragma once

#include "gameplay/floatingtext/FloatingTextParams.h"

namespace Game::Systems::FloatingNumbers {

class IFloatingTextSystem {
public:
    virtual ~IFloatingTextSystem() = default;
    virtual void ShowText(float value, const FloatingTextParams& prms) = 0;
};

}  // namespace Game::Systems::FloatingNumbers
