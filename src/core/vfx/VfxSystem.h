#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/vfx/IVfxSystem.h"
#include "core/vfx/VfxToken.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/scene/Handle.h"

namespace Game::Vfx {

struct VfxConfig;

// One pool per effect id. A spawn takes the most recently returned copy, so
// once a pool holds enough copies spawning makes no copy and allocates
// nothing. Main thread only.
class VfxSystem final : public IVfxSystem {
public:
    VfxSystem();
    ~VfxSystem() override;

    VfxToken& Spawn(std::int32_t id, const Engine::Vector3& pos, const Engine::Quaternion& rot,
                    const Engine::Vector3& scale, bool isAutoReturnOnComplete) override;
    VfxToken& Spawn(std::int32_t id, const Engine::Vector3& pos, bool isAutoReturnOnComplete) override;
    void Return(VfxToken& token) override;

    // Makes `initialCount` hidden copies of `proto` at once. An id can be
    // registered once.
    void RegisterVfx(std::int32_t id, const Engine::ParticleEffect& proto, std::int32_t initialCount);
    void RegisterVfx(const VfxConfig& config);

    // Stops and hides every copy and marks it free; the first-made copy is
    // handed out last.
    void ReturnAll(std::int32_t id);
    void ReturnAll();
    // Destroys every copy; the pool stays registered and makes new copies on
    // demand. Tokens of the pool are gone afterwards.
    void DestroyAll(std::int32_t id);
    void DestroyAll();

    // Every frame: tokens spawned with automatic return whose effect has
    // stopped go back to their pools.
    void Update();

    std::size_t FreeCount(std::int32_t id) const;
    std::size_t TotalCount(std::int32_t id) const;

private:
    class VfxPool;

    VfxPool& GetPool(std::int32_t id) const;
    void DropAutoReturns(std::int32_t id);

    std::map<std::int32_t, std::unique_ptr<VfxPool>> _pools;
    std::vector<VfxToken*> _autoReturnList;
};

}  // namespace Game::Vfx
