#pragma once

namespace Engine {

// Named easing curves (Penner's equations). Each maps progress 0..1 to
// 0..1 at the ends; the back curves overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

// The curve a tween uses unless told otherwise.
inline constexpr Ease DefaultEase = Ease::OutQuad;

}  // namespace Engine
