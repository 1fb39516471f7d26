/*
 * Dresses the chef and moves the figure. Body parts are copied from templates and tied to the
 * chef's own skeleton once; after that DoUpdate copies the pose from the model, while PlayMotion
 * and SetAttackIndex pass parameters to the animator.
 */
#include "gameplay/scene/ChefView.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/rendering/BoneMap.h"
#include "engine/rendering/SkinnedMesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/Instantiate.h"
#include "gameplay/scene/ChefViewModel.h"
#include "tools/log/Log.h"

namespace Game::Systems::Chef {

// Hashes the animator names once, so later calls pass integers instead of strings. The names must
// match those in the animation controller.
ChefView::ChefView()
    : _attackIndexKey(Engine::Animator::StringToHash("AttackIndex")),
      _motionStateKey(Engine::Animator::StringToHash("Motion")),
      _motionXKey(Engine::Animator::StringToHash("MotionX")),
      _motionYKey(Engine::Animator::StringToHash("MotionY")) {}

void ChefView::AssembleBody(const TemplateLookup& findTemplate) {
    if (_assembled) return;
    _assembled = true;
    // Collected once, before any part is added, and used for all of them.
    const Engine::BoneMap skeleton = Engine::BoneMap::Collect(*bonesRoot);
    for (const std::string& address : bodyParts) {
        const Engine::SceneObject* part = findTemplate(address);
        const Engine::SkinnedMesh* proto =
            part != nullptr ? part->GetComponentInChildren<Engine::SkinnedMesh>(true) : nullptr;
        if (proto == nullptr) {
            Velto::Tools::Log::Log::Error(this, fmt::format("Body part \"{0}\" has no skinned mesh to put on", address));
            continue;
        }
        Engine::SkinnedMesh& mesh = Engine::Instantiate(*proto, GetTransform());
        try {
            skeleton.Rebind(mesh);
        } catch (...) {
            // A copy that can't be bound is removed before the error goes on; parts bound earlier
            // stay.
            Engine::SceneObject::DestroyImmediate(mesh.GetSceneObject());
            throw;
        }
        // Reached only after a successful rebind, so BodyMeshes never lists an unbound copy.
        _bodyMeshes.push_back(&mesh);
    }
}

void ChefView::DoUpdate() {
    // Out of motion the transform is left alone and the figure keeps its last pose.
    if (!model->IsInMotion) return;
    GetTransform().SetPositionAndRotation(model->Position, model->Rotation);
}

void ChefView::PlayMotion(const Engine::Vector2& motion) {
    animator->SetFloat(_motionXKey, motion.x);
    animator->SetFloat(_motionYKey, motion.y);
    // Played after the direction is set, so the state starts with the new values.
    animator->Play(_motionStateKey);
}

void ChefView::SetAttackIndex(int attackIndex) { animator->SetInteger(_attackIndexKey, attackIndex); }

void ChefView::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("animator", animator);
    fields.Add("model", model);
    fields.Add("bonesRoot", bonesRoot);
    // Optional, as a chef with no listed parts simply gets no meshes.
    fields.Add("bodyParts", bodyParts, Velto::Tools::NotRequiredField{});
}

}  // namespace Game::Systems::Chef
