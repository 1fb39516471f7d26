/*
 * Drives one guest's scene object from its view model. Init must come first, since it takes the
 * view model, builds the figure and creates the animator that the frame step uses without
 * checking. After that, DoUpdate carries state, movement and seat side to the animator, and hunger
 * to the bar. Position is not part of the frame step; it changes only when Teleport or
 * SyncPositionAndRotation is called.
 */
#include "gameplay/guests/views/StageGuestView.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "engine/templates/Instantiate.h"
#include "gameplay/guests/views/StageGuestViewModel.h"
#include "ui/bindings/ProgressBar.h"

namespace Game::Waves {
namespace {

using Data::StageGuestStateType;

// The animator triggers are named after the guest states.
const std::array<int, 6>& StateTriggers() {
    // Hashed once on first use and shared by all views.
    static const std::array<int, 6> triggers = [] {
        std::array<int, 6> hashes{};
        for (const auto& entry : Data::StageGuestStateTypeNames) {
            // The enum value is the index, so the named states must have the values 0 to 5 to fit
            // the array.
            hashes[static_cast<std::size_t>(entry.value)] = Engine::Animator::StringToHash(entry.name);
        }
        return hashes;
    }();
    return triggers;
}

}  // namespace

// Parameter names are hashed once here, so the per-frame animator calls pass integers instead of
// strings.
StageGuestView::StageGuestView()
    : _randomAnimationIndexKey(Engine::Animator::StringToHash("RandomIndex")),
      _sittingOrientationKey(Engine::Animator::StringToHash("IsSittingRight")),
      _movingKey(Engine::Animator::StringToHash("IsMoving")) {}

// Defined here, where StageGuestViewModel is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
StageGuestView::~StageGuestView() = default;

void StageGuestView::Init(std::unique_ptr<StageGuestViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    Engine::SceneObject& figure = Engine::Instantiate(_viewModel->ModelProto(), *visualParent);
    _animator = &figure.AddComponent<Engine::Animator>();
    // The controller goes in before the first trigger, which needs its parameters.
    _animator->SetController(Engine::Animator::ResolveController(animatorController));
    // Plays the state the guest already has, without waiting for a change to show up in DoUpdate.
    SetStateTrigger(_viewModel->StateTypeObs.Read());
    ShowCanvas(false);
    StartSpawnAnimation();
}

// Must run before the scene object is destroyed, because the tween moves tweenAnchor.
void StageGuestView::Deinit() { _tweener.Kill(false); }

void StageGuestView::StartSpawnAnimation() {
    // Only the anchor's local position is animated, so placing the guest through the view's own
    // transform does not disturb the rise. It starts one unit low, and OutBack goes slightly above
    // zero before settling.
    tweenAnchor->SetLocalPosition({0.0f, -1.0f, 0.0f});
    _tweener = Engine::Tween::MoveLocal(*tweenAnchor, Engine::Vector3::Zero(), SpawnDuration).SetEase(Engine::Ease::OutBack);
}

void StageGuestView::DoUpdate() {
    bool isHealthVisible = false;
    // Only ever turns the canvas on; reading false does not hide it again.
    if (_viewModel->IsHealthVisibleObs.TryRead(isHealthVisible) && isHealthVisible) ShowCanvas(true);
    Data::StageGuestStateType state{};
    if (_viewModel->StateTypeObs.TryRead(state)) SetStateTrigger(state);
    _animator->SetBool(_movingKey, _viewModel->IsMoving());
    _animator->SetBool(_sittingOrientationKey, _viewModel->IsRightSeat());
    RotateCanvasToCamera();
    UpdateHealthView();
}

void StageGuestView::Teleport(const Engine::Vector3& pos, const Engine::Quaternion& rot) {
    GetTransform().SetPositionAndRotation(pos, rot);
}

void StageGuestView::SyncPositionAndRotation() {
    GetTransform().SetPositionAndRotation(_viewModel->Position(), _viewModel->Rotation());
}

void StageGuestView::SetRandomAnimationIndex(int index) { _animator->SetInteger(_randomAnimationIndexKey, index); }

void StageGuestView::ShowCanvas(bool show) { canvasTransform->GetSceneObject().SetActive(show); }

bool StageGuestView::IsCanvasShown() const { return canvasTransform->GetSceneObject().ActiveSelf(); }

void StageGuestView::RotateCanvasToCamera() {
    const Engine::Camera* camera = _viewModel->Camera();
    if (camera == nullptr) return;
    // The pitch is worked out again only when the camera has turned.
    const Engine::Quaternion cameraRotation = camera->GetTransform().Rotation();
    // The stored rotation starts as all zeros, which no real rotation equals, so the first call
    // always computes the pitch.
    if (!(cameraRotation == _cameraRotation)) {
        _cameraRotation = cameraRotation;
        // Only the pitch is kept: a camera at pitch 50 and yaw 30 tilts the canvas by 50 and
        // leaves it unturned.
        _canvasRotation = Engine::Quaternion::Euler(cameraRotation.EulerAngles().x, 0.0f, 0.0f);
    }
    // Applied on every call, even with an unchanged camera, so a turning guest does not take the
    // canvas with it.
    canvasTransform->SetRotation(_canvasRotation);
}

// The bar runs opposite to the progress value: 0.25 fills it to 0.75.
void StageGuestView::UpdateHealthView() { healthView->SetProgress(1.0f - _viewModel->HealthProgress()); }

void StageGuestView::SetStateTrigger(Data::StageGuestStateType state) {
    const auto index = static_cast<std::size_t>(state);
    // A negative value turns into a huge index in the cast, so this one test covers both ends of
    // the range.
    if (index >= StateTriggers().size()) return;
    // A state left before the animator took its trigger is not played late.
    for (const int trigger : StateTriggers()) _animator->ResetTrigger(trigger);
    _animator->SetTrigger(StateTriggers()[index]);
}

void StageGuestView::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("visualParent", visualParent);
    fields.Add("tweenAnchor", tweenAnchor);
    fields.Add("canvasTransform", canvasTransform);
    fields.Add("healthView", healthView);
}

void RegisterGuestViewComponents() {
    // The template reader fills these fields by name, so renaming one here means renaming it in
    // the template too.
    Engine::ComponentRegistry::Register<StageGuestView>("StageGuestView", [](StageGuestView& v, const Engine::FieldReader& f) {
        f.Require("animatorController", v.animatorController);
        f.Require("visualParent", v.visualParent);
        f.Require("tweenAnchor", v.tweenAnchor);
        f.Require("canvasTransform", v.canvasTransform);
        f.Require("healthView", v.healthView);
    });
}

}  // namespace Game::Waves
