#pragma once

#include <memory>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "gameplay/guests/StageGuestStateType.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine
namespace Game::Ui {
class ProgressBar;
}

namespace Game::Waves {

class StageGuestViewModel;

// The scene object of one guest: it rises into place, wears a guest figure,
// plays the guest's state on the figure's animator, and shows the hunger bar
// once the guest has started eating. Its owner calls DoUpdate every frame.
class StageGuestView : public Velto::Tools::RequiredFieldsComponent {
public:
    StageGuestView();
    ~StageGuestView() override;

    // Seconds of the rise into place.
    static constexpr float SpawnDuration = 0.8f;

    void Init(std::unique_ptr<StageGuestViewModel> viewModel);
    // Stops the rise where it stands.
    void Deinit();
    void StartSpawnAnimation();
    void DoUpdate();
    void Teleport(const Engine::Vector3& pos, const Engine::Quaternion& rot);
    // Takes the guest's position and rotation.
    void SyncPositionAndRotation();
    void SetRandomAnimationIndex(int index);
    void ShowCanvas(bool show);
    void RotateCanvasToCamera();
    void UpdateHealthView();

    // nullptr before Init.
    const StageGuestViewModel* ViewModel() const { return _viewModel.get(); }
    // The figure's animator; nullptr before Init.
    Engine::Animator* GetAnimator() const { return _animator; }
    bool IsCanvasShown() const;
    bool IsSpawnAnimationPlaying() const { return _tweener.IsPlaying(); }

    // Set in the template.
    std::string animatorController;  // asset address of the figure's animation controller
    Engine::Transform* visualParent = nullptr;
    Engine::Transform* tweenAnchor = nullptr;
    Engine::Transform* canvasTransform = nullptr;
    Ui::ProgressBar* healthView = nullptr;

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    void SetStateTrigger(Data::StageGuestStateType state);

    int _randomAnimationIndexKey;
    int _sittingOrientationKey;
    int _movingKey;
    Engine::Animator* _animator = nullptr;
    Engine::Tween _tweener;
    Engine::Quaternion _cameraRotation{0.0f, 0.0f, 0.0f, 0.0f};
    Engine::Quaternion _canvasRotation;
    std::unique_ptr<StageGuestViewModel> _viewModel;
};

// Adds "StageGuestView" to the component registry.
void RegisterGuestViewComponents();

}  // namespace Game::Waves
