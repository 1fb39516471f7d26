/*
 * Keeps the lists of enabled shape and sprite renderers, resolves sprites on demand, and tells the
 * component registry how to fill three component types from data. Enabling and disabling a
 * renderer edits the list for its type, which Active() exposes by reference, so callers see it
 * change as components come and go. Each registered reader copies fields into a component and
 * reports bad values through its FieldReader.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/rendering/ShapeRenderer.h"
#include "engine/rendering/SkinnedMesh.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"

namespace Engine {
namespace {

template <class T>
std::vector<T*>& Registry() {
    // One list exists for each T, created on first use.
    static std::vector<T*> active;
    return active;
}

template <class T>
void Enlist(T* renderer) {
    auto& active = Registry<T>();
    // The search keeps a renderer from being listed twice if it is enabled again without a disable
    // in between.
    if (std::find(active.begin(), active.end(), renderer) == active.end()) active.push_back(renderer);
}

template <class T>
void Discharge(T* renderer) {
    std::erase(Registry<T>(), renderer);
}

}  // namespace

// Repeats what OnDisable does, so that a renderer destroyed while still listed leaves no dangling
// pointer; erasing an absent one does nothing.
ShapeRenderer::~ShapeRenderer() { Discharge(this); }
const std::vector<ShapeRenderer*>& ShapeRenderer::Active() { return Registry<ShapeRenderer>(); }
void ShapeRenderer::OnEnable() { Enlist(this); }
void ShapeRenderer::OnDisable() { Discharge(this); }

SpriteRenderer::~SpriteRenderer() { Discharge(this); }
const std::vector<SpriteRenderer*>& SpriteRenderer::Active() { return Registry<SpriteRenderer>(); }
void SpriteRenderer::OnEnable() { Enlist(this); }
void SpriteRenderer::OnDisable() { Discharge(this); }

Vector3 ShapeRenderer::WorldSize() const {
    const Vector3 scale = GetTransform().LossyScale();
    return {size.x * scale.x, size.y * scale.y, size.z * scale.z};
}

std::shared_ptr<const Sprite> SpriteRenderer::GetSprite() const {
    // The lookup is retried on each call until it yields a sprite, so the atlas may load after the
    // component. Once cached, the sprite stays even if the two names are changed directly.
    if (!_sprite && !spriteAtlas.empty() && !spriteName.empty()) {
        if (const SpriteAtlas* atlas = AssetCatalog::FindLoaded<SpriteAtlas>(spriteAtlas)) {
            _sprite = atlas->GetSprite(spriteName);
        }
    }
    return _sprite;
}

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    _sprite = std::move(sprite);
    // The names follow the sprite. Passing null clears them as well, otherwise GetSprite would
    // look the old sprite up again.
    spriteAtlas = _sprite ? _sprite->atlas : std::string();
    spriteName = _sprite ? _sprite->name : std::string();
}

namespace {

// Listed in the order of the ShapeKind enumerators; keep the two in step.
constexpr std::array<const char*, 6> ShapeNames{"Box", "Sphere", "Cylinder", "Capsule", "Quad", "Disc"};

void CheckPositive(const FieldReader& f, std::string_view key, float value) {
    // Zero passes. The negated comparison also catches NaN, which `value < 0` would let through.
    if (!(value >= 0.0f)) f.Report(key, "must not be negative");
}

void CheckPositive(const FieldReader& f, std::string_view key, const Vector3& value) {
    CheckPositive(f, key, value.x);
    CheckPositive(f, key, value.y);
    CheckPositive(f, key, value.z);
}

void ReadSkinnedMesh(SkinnedMesh& m, const FieldReader& f) {
    f.Require("bones", m.bones);
    f.Require("rootBone", m.rootBone);
    // Bones must be read before the parts, since the count is captured by value here. With 3 bones
    // a part may name 0 to 2; with none, every index is reported.
    const int boneCount = static_cast<int>(m.bones.size());
    f.ReadList("parts", m.parts, [boneCount](SkinnedMeshPart& part, const FieldReader& r) {
        r.Require("bone", part.bone);
        if (part.bone < 0 || part.bone >= boneCount) r.Report("bone", "expected the index of one of the bones");
        r.ReadEnum("shape", part.shape, ShapeNames);
        r.Read("size", part.size);
        CheckPositive(r, "size", part.size);
        r.Read("offset", part.offset);
        r.Read("color", part.color);
    });
    f.Read("sortingOrder", m.sortingOrder);
}

}  // namespace

void RegisterRenderingComponents() {
    ComponentRegistry::Register<ShapeRenderer>("ShapeRenderer", [](ShapeRenderer& s, const FieldReader& f) {
        f.ReadEnum("shape", s.shape, ShapeNames);
        f.Read("size", s.size);
        CheckPositive(f, "size", s.size);
        f.Read("offset", s.offset);
        f.Read("color", s.color);
        f.Read("sortingOrder", s.sortingOrder);
    });
    ComponentRegistry::Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& s, const FieldReader& f) {
        f.Read("spriteAtlas", s.spriteAtlas);
        f.Read("spriteName", s.spriteName);
        f.Read("size", s.size);
        CheckPositive(f, "size", s.size.x);
        CheckPositive(f, "size", s.size.y);
        f.Read("offset", s.offset);
        f.Read("color", s.color);
        f.Read("billboard", s.billboard);
        f.Read("sortingOrder", s.sortingOrder);
    });
    ComponentRegistry::Register<SkinnedMesh>("SkinnedMesh", &ReadSkinnedMesh);
}

}  // namespace Engine
