/*
 * Builds the boss's model under a parent transform that comes from the template, and drives it
 * through an animator added at run time. The registered reader fills in that parent, Init needs it
 * to place the model, and triggers sent before Init are dropped.
 */
#include "gameplay/boss/views/StageBossView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "engine/templates/Instantiate.h"

namespace Game::Systems::Stage::Boss {

void StageBossView::Init(const StageBossViewModel& viewModel) {
    // The stored copy holds only pointers, so the boss info and the assets must outlive this view.
    _viewModel = viewModel;
    // Each call instantiates another model under the same parent, so Init is meant to run once per
    // view.
    Engine::SceneObject& model = Engine::Instantiate(viewModel.ModelProto(), *visualParent);
    _animator = &model.AddComponent<Engine::Animator>();
    _animator->SetController(viewModel.AnimatorController());
}

void StageBossView::SetAnimationTrigger(int animHash) {
    if (_animator != nullptr) _animator->SetTrigger(animHash);
}

void StageBossView::Teleport(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    GetTransform().SetPositionAndRotation(position, rotation);
}

void StageBossView::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("visualParent", visualParent);
}

void RegisterBossViewComponents() {
    Engine::ComponentRegistry::Register<StageBossView>(
        "StageBossView", [](StageBossView& v, const Engine::FieldReader& f) { f.Require("visualParent", v.visualParent); });
}

}  // namespace Game::Systems::Stage::Boss
