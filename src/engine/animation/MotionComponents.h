#pragma once

namespace Engine {

// Registers Animator, NavAgent and ParticleEffect with the component
// registry so scenes and templates can use them. Safe to call again.
void RegisterMotionComponents();

}  // namespace Engine
