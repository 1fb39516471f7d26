#pragma once

#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "gameplay/boss/views/StageBossViewModel.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Game::Systems::Stage::Boss {

// The scene object of the boss: its model with an animator.
class StageBossView : public Velto::Tools::RequiredFieldsComponent {
public:
    void Init(const StageBossViewModel& viewModel);
    void SetAnimationTrigger(int animHash);
    void Teleport(const Engine::Vector3& position, const Engine::Quaternion& rotation);

    // nullptr before Init.
    const StageBossViewModel* ViewModel() const { return _viewModel ? &*_viewModel : nullptr; }
    Engine::Animator* GetAnimator() const { return _animator; }

    // Set in the template.
    Engine::Transform* visualParent = nullptr;

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    Engine::Animator* _animator = nullptr;
    std::optional<StageBossViewModel> _viewModel;
};

// Adds "StageBossView" to the component registry.
void RegisterBossViewComponents();

}  // namespace Game::Systems::Stage::Boss
