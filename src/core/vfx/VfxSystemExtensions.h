/*
 * Casts VfxId to the integer id that the effect system takes and forwards the call, so results and
 * exceptions are those of the system.
 */
#pragma once

#include <cstdint>

#include "core/vfx/IVfxSystem.h"
#include "core/vfx/VfxId.h"
#include "core/vfx/VfxSystem.h"

namespace Game::Vfx {

// The VFX calls in terms of VfxId.
class VfxSystemExtensions {
public:
    // Takes the concrete VfxSystem because IVfxSystem has no registration. Call it once per id,
    // before the first Spawn of that id.
    static void RegisterVfx(VfxSystem& system, VfxId id, const Engine::ParticleEffect& proto,
                            std::int32_t initialCount) {
        system.RegisterVfx(static_cast<std::int32_t>(id), proto, initialCount);
    }
    static VfxToken& Spawn(IVfxSystem& system, VfxId id, const Engine::Vector3& pos, const Engine::Quaternion& rot,
                           const Engine::Vector3& scale, bool isAutoReturnOnComplete) {
        return system.Spawn(static_cast<std::int32_t>(id), pos, rot, scale, isAutoReturnOnComplete);
    }
    static VfxToken& Spawn(IVfxSystem& system, VfxId id, const Engine::Vector3& pos, bool isAutoReturnOnComplete) {
        return system.Spawn(static_cast<std::int32_t>(id), pos, isAutoReturnOnComplete);
    }
};

}  // namespace Game::Vfx
