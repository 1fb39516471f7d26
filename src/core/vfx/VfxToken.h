#pragma once

#include <cstdint>

#include "engine/effects/ParticleEffect.h"
#include "engine/scene/Handle.h"

namespace Game::Vfx {

// One pooled copy of an effect, and the handle of a spawned effect. Tokens
// belong to their pool and live until the pool destroys its copies.
struct VfxToken {
    VfxToken(std::int32_t id, Engine::ParticleEffect& particleSystem) : Id(id), ParticleSystem(&particleSystem) {}

    // The pool it belongs to.
    std::int32_t Id;
    Engine::Handle<Engine::ParticleEffect> ParticleSystem;
};

}  // namespace Game::Vfx
