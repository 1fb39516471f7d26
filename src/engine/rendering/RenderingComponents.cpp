#include <algorithm>
#include <array>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/rendering/ShapeRenderer.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"

namespace Engine {
namespace {

template <class T>
std::vector<T*>& Registry() {
    static std::vector<T*> active;
    return active;
}

template <class T>
void Enlist(T* renderer) {
    auto& active = Registry<T>();
    if (std::find(active.begin(), active.end(), renderer) == active.end()) active.push_back(renderer);
}

template <class T>
void Discharge(T* renderer) {
    std::erase(Registry<T>(), renderer);
}

}  // namespace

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
    if (!_sprite && !spriteAtlas.empty() && !spriteName.empty()) {
        if (const SpriteAtlas* atlas = AssetCatalog::FindLoaded<SpriteAtlas>(spriteAtlas)) {
            _sprite = atlas->GetSprite(spriteName);
        }
    }
    return _sprite;
}

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) {
    _sprite = std::move(sprite);
    spriteAtlas = _sprite ? _sprite->atlas : std::string();
    spriteName = _sprite ? _sprite->name : std::string();
}

namespace {

void CheckPositive(const FieldReader& f, std::string_view key, float value) {
    if (!(value >= 0.0f)) f.Report(key, "must not be negative");
}

}  // namespace

void RegisterRenderingComponents() {
    ComponentRegistry::Register<ShapeRenderer>("ShapeRenderer", [](ShapeRenderer& s, const FieldReader& f) {
        f.ReadEnum("shape", s.shape,
                   std::array<const char*, 6>{"Box", "Sphere", "Cylinder", "Capsule", "Quad", "Disc"});
        f.Read("size", s.size);
        CheckPositive(f, "size", s.size.x);
        CheckPositive(f, "size", s.size.y);
        CheckPositive(f, "size", s.size.z);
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
}

}  // namespace Engine
