#pragma once

namespace Engine {

// The fixed order of one frame. Engine modules attach to their phase; the
// order here is the order they run in (docs/engine.md).
enum class FramePhase {
    Input,          // backend events -> input state, application events
    FixedSteps,     // zero or more FixedUpdate passes of 0.02 s scaled time
    Update,         // Start (first time) + Update, components in creation order
    Routines,       // routines and task continuations resumed
    Animation,      // tweens, navigation agents, animators, particles
    LateUpdate,     // LateUpdate, components in creation order
    Draw,           // backend presents the frame (SDL only)
    EndOfFrame,     // end-of-frame listeners (after drawing)
    Destroy,        // deferred destruction takes effect
    Count
};

}  // namespace Engine
