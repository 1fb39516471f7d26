#pragma once

#include <cstdint>
#include <vector>

#include "engine/effects/ParticleEffect.h"
#include "engine/scene/Handle.h"

namespace Game::Vfx {

// Effects described as data, in the terms of VfxSystem::RegisterVfx.
struct VfxConfig {
    struct Item {
        std::int32_t Id = 0;
        Engine::Handle<Engine::ParticleEffect> Proto;
        std::int32_t InitialCount = 0;
    };

    std::vector<Item> Items;
};

}  // namespace Game::Vfx
