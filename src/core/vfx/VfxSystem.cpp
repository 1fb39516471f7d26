/*
 * Lends out copies of particle effects from one pool per id. Spawn rents a token from its pool,
 * places and plays the effect, and may enter the token in the auto-return list; Return and Update
 * bring it back. A pool owns its tokens in one list and tracks the free ones in another. The
 * auto-return list points into the pools, so a token has to leave it before its pool frees it. An
 * id must be registered before it is spawned.
 */
#include "core/vfx/VfxSystem.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/vfx/VfxConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Instantiate.h"

namespace Game::Vfx {

// Free tokens are a stack: the copy returned last is handed out first.
class VfxSystem::VfxPool {
public:
    VfxPool(std::int32_t id, const Engine::ParticleEffect& proto, std::int32_t initialCount)
        : _id(id), _proto(const_cast<Engine::ParticleEffect*>(&proto)) {
        // A negative count would convert to a huge size, so -1 is taken as 0.
        const auto count = static_cast<std::size_t>(std::max(initialCount, 0));
        _freeTokens.reserve(count);
        _allTokens.reserve(count);
        for (std::size_t i = 0; i < count; ++i) CreateInstance();
    }

    // Repeats until a token with a living effect comes up. With free tokens A, B, C and C's effect
    // destroyed, C is forgotten and B is handed out.
    VfxToken& Rent() {
        for (;;) {
            if (_freeTokens.empty()) CreateInstance();
            VfxToken* token = _freeTokens.back();
            _freeTokens.pop_back();
            // A copy destroyed with its scene is dropped, not reused.
            if (!token->ParticleSystem) {
                Forget(*token);
                continue;
            }
            token->ParticleSystem->GetSceneObject().SetActive(true);
            return *token;
        }
    }

    void Return(VfxToken& token) {
        // Without the IsFree test a double return would put one token on the stack twice and lend
        // the same copy to two callers.
        if (token.Id != _id || !Owns(token) || IsFree(token)) return;
        if (!token.ParticleSystem) {
            Forget(token);
            return;
        }
        token.ParticleSystem->GetSceneObject().SetActive(false);
        _freeTokens.push_back(&token);
    }

    // Rebuilds the free list from the owned one, so tokens that were free already are not listed
    // twice. Tokens whose effect is destroyed are listed too; Rent drops them later.
    void ReturnAll() {
        _freeTokens.clear();
        for (const auto& token : _allTokens) {
            if (token->ParticleSystem) {
                token->ParticleSystem->Stop();
                token->ParticleSystem->GetSceneObject().SetActive(false);
            }
            _freeTokens.push_back(token.get());
        }
    }

    void DestroyAll() {
        _freeTokens.clear();
        for (const auto& token : _allTokens) {
            if (token->ParticleSystem) Engine::SceneObject::Destroy(token->ParticleSystem->GetSceneObject());
        }
        _allTokens.clear();
    }

    std::size_t FreeCount() const { return _freeTokens.size(); }
    std::size_t TotalCount() const { return _allTokens.size(); }

private:
    void CreateInstance() {
        // Rent gets here only when no free copy is left, so a pool outlives its template until it
        // has to grow.
        if (!_proto) throw std::logic_error(fmt::format("The template of vfx {0} is destroyed", _id));
        Engine::ParticleEffect& copy = Engine::Instantiate(*_proto);
        copy.GetSceneObject().SetActive(false);
        _allTokens.push_back(std::make_unique<VfxToken>(_id, copy));
        _freeTokens.push_back(_allTokens.back().get());
    }

    bool Owns(const VfxToken& token) const {
        return std::any_of(_allTokens.begin(), _allTokens.end(), [&](const auto& t) { return t.get() == &token; });
    }
    bool IsFree(const VfxToken& token) const {
        return std::find(_freeTokens.begin(), _freeTokens.end(), &token) != _freeTokens.end();
    }
    // The second erase destroys the token, so the caller's reference is dead afterwards.
    void Forget(const VfxToken& token) {
        std::erase(_freeTokens, &token);
        std::erase_if(_allTokens, [&](const auto& t) { return t.get() == &token; });
    }

    std::int32_t _id;
    std::vector<VfxToken*> _freeTokens;
    // Held by unique_ptr so that a token keeps its address when the vector grows; callers and the
    // raw pointer lists depend on that.
    std::vector<std::unique_ptr<VfxToken>> _allTokens;
    Engine::Handle<Engine::ParticleEffect> _proto;
};

// Defined here because destroying the map of pools needs the complete VfxPool.
VfxSystem::VfxSystem() = default;
VfxSystem::~VfxSystem() = default;

VfxToken& VfxSystem::Spawn(std::int32_t id, const Engine::Vector3& pos, const Engine::Quaternion& rot,
                           const Engine::Vector3& scale, bool isAutoReturnOnComplete) {
    // Rent gives only tokens with a living effect, so the effect is used below without a test.
    VfxToken& token = GetPool(id).Rent();
    Engine::Transform& transform = token.ParticleSystem->GetTransform();
    transform.SetPositionAndRotation(pos, rot);
    transform.SetLocalScale(scale);
    token.ParticleSystem->Play();
    if (isAutoReturnOnComplete) _autoReturnList.push_back(&token);
    return token;
}

VfxToken& VfxSystem::Spawn(std::int32_t id, const Engine::Vector3& pos, bool isAutoReturnOnComplete) {
    return Spawn(id, pos, Engine::Quaternion::Identity(), Engine::Vector3::One(), isAutoReturnOnComplete);
}

void VfxSystem::Return(VfxToken& token) {
    // The token must still exist, as its Id is read first. An unknown id throws before the
    // auto-return list is touched.
    VfxPool& pool = GetPool(token.Id);
    // A later automatic return must not take back a copy rented again.
    std::erase(_autoReturnList, &token);
    pool.Return(token);
}

void VfxSystem::RegisterVfx(std::int32_t id, const Engine::ParticleEffect& proto, std::int32_t initialCount) {
    // Checked before the pool is built, because building it already makes copies.
    if (_pools.contains(id)) throw std::logic_error(fmt::format("Vfx with id {0} already registered", id));
    _pools.emplace(id, std::make_unique<VfxPool>(id, proto, initialCount));
}

void VfxSystem::RegisterVfx(const VfxConfig& config) {
    // Items are registered in order; when one throws, those before it stay registered.
    for (const VfxConfig::Item& item : config.Items) {
        if (!item.Proto) throw std::logic_error(fmt::format("Vfx with id {0} has no template", item.Id));
        RegisterVfx(item.Id, *item.Proto, item.InitialCount);
    }
}

void VfxSystem::ReturnAll(std::int32_t id) {
    VfxPool& pool = GetPool(id);
    // Otherwise a copy returned here and spawned again without automatic return would still be
    // taken back by Update.
    DropAutoReturns(id);
    pool.ReturnAll();
}

void VfxSystem::ReturnAll() {
    for (auto& [id, pool] : _pools) {
        DropAutoReturns(id);
        pool->ReturnAll();
    }
}

void VfxSystem::DestroyAll(std::int32_t id) {
    VfxPool& pool = GetPool(id);
    // Has to come before the pool frees its tokens: the filter reads each token's Id, and Update
    // would follow the stale pointers.
    DropAutoReturns(id);
    pool.DestroyAll();
}

void VfxSystem::DestroyAll() {
    _autoReturnList.clear();
    for (auto& entry : _pools) entry.second->DestroyAll();
}

void VfxSystem::Update() {
    // Compacts the list in place, with kept as the write position. If only B of A, B, C has
    // stopped, A stays at 0, C moves to 1 and the list is cut to 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _autoReturnList.size(); ++i) {
        VfxToken* token = _autoReturnList[i];
        // An effect destroyed elsewhere counts as finished, and the pool then forgets its token.
        if (token->ParticleSystem && token->ParticleSystem->IsPlaying()) {
            _autoReturnList[kept++] = token;
            continue;
        }
        // Goes to the pool directly, since VfxSystem::Return would erase from the list being
        // walked. The token may be freed by this call and is not used after it.
        GetPool(token->Id).Return(*token);
    }
    _autoReturnList.resize(kept);
}

std::size_t VfxSystem::FreeCount(std::int32_t id) const {
    return GetPool(id).FreeCount();
}

std::size_t VfxSystem::TotalCount(std::int32_t id) const {
    return GetPool(id).TotalCount();
}

VfxSystem::VfxPool& VfxSystem::GetPool(std::int32_t id) const {
    const auto it = _pools.find(id);
    if (it == _pools.end()) throw std::logic_error(fmt::format("There is no vfx pool with id {0}", id));
    return *it->second;
}

void VfxSystem::DropAutoReturns(std::int32_t id) {
    std::erase_if(_autoReturnList, [id](const VfxToken* token) { return token->Id == id; });
}

}  // namespace Game::Vfx
