#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Game::Vfx {

struct VfxToken;

// Pooled particle effects. Ids without a pool are programming errors and
// throw std::logic_error.
class IVfxSystem {
public:
    virtual ~IVfxSystem() = default;
    // Places and plays a pooled copy. With automatic return it goes back to
    // its pool on the first update after it stops playing.
    virtual VfxToken& Spawn(std::int32_t id, const Engine::Vector3& pos, const Engine::Quaternion& rot,
                            const Engine::Vector3& scale, bool isAutoReturnOnComplete) = 0;
    // Identity rotation, unit scale.
    virtual VfxToken& Spawn(std::int32_t id, const Engine::Vector3& pos, bool isAutoReturnOnComplete) = 0;
    // A token that is free already or not of the pool is ignored.
    virtual void Return(VfxToken& token) = 0;
};

}  // namespace Game::Vfx
