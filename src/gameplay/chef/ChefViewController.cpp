/*
 * Runs the chef's loop: when the countdown in the model expires, another station is drawn at
 * random, a short tween slides the chef there, and its arrival starts the action of the chef and
 * of the prop. The model is the meeting point, as the tween writes the position into it and the
 * countdown and current station live there too. Model and view come from the scene data, which
 * must outlive this controller.
 */
#include "gameplay/chef/ChefViewController.h"

#include <algorithm>

#include "core/services/SL.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "gameplay/chef/ChefStuffViewController.h"
#include "gameplay/scene/ChefView.h"
#include "gameplay/scene/ChefViewModel.h"
#include "gameplay/scene/StageSceneData.h"

namespace Game::Systems::Chef {
namespace {

// Seconds added to a station's action before the chef moves on.
constexpr float ActionPadding = 0.3f;
// Below this distance the chef counts as already standing at the target.
constexpr float MinDirectionLength = 0.00001f;

}  // namespace

ChefViewController::ChefViewController()
    : _sceneData(Services::SL::Resolve<Waves::StageSceneData>().Chef),
      _model(*_sceneData.ChefViewModel),
      _chefView(*_sceneData.ChefView) {
    // Room for every station, so picking one never allocates.
    const std::size_t capacity = std::max<std::size_t>(7, _sceneData.SpotList.size());
    _availableActions.reserve(capacity);
    _randomPool.reserve(capacity);
    for (const ChefSpotSceneData& spot : _sceneData.SpotList) {
        // Points into SpotList, so that list must not be resized or replaced while this controller
        // lives.
        _chefSpotSceneDatasByType[spot.AttackId] = &spot;
        _availableActions.push_back(spot.AttackId);
    }
    _chefStuffViewController = std::make_unique<ChefStuffViewController>(_sceneData);
    // The body parts are assets the scene requires, loaded with it.
    _chefView.AssembleBody(
        [](const std::string& address) { return Engine::AssetCatalog::FindLoaded<Engine::SceneObject>(address); });
}

// The tween's callbacks hold this controller and the model, so it must not run on after them.
ChefViewController::~ChefViewController() { _motionTween.Kill(false); }

void ChefViewController::DoUpdate() {
    _model.AnimationTimeLeft -= Engine::Time::DeltaTime();
    // The draw is attempted only once the time is up. If it fails, the countdown stays expired and
    // the draw is tried again next frame.
    if (_model.AnimationTimeLeft <= 0.0f && ChooseNextAction()) StartMotionTween();
    // Comes after the choice, so a move begun in this frame is already in the model when the view
    // updates.
    _chefView.DoUpdate();
}

bool ChefViewController::ChooseNextAction() {
    _randomPool.clear();
    for (const Models::ChefInteractiveType action : _availableActions) {
        if (action != _model.ActionId) _randomPool.push_back(action);
    }
    // A kitchen with one station has nowhere else to go.
    if (_randomPool.empty()) return false;
    const int index = Engine::Random::Range(0, static_cast<int>(_randomPool.size()) - 1);
    _model.ActionId = _randomPool[static_cast<std::size_t>(index)];
    // The countdown starts at departure, not on arrival. For an action of 2 s it is set to 2.3 s:
    // the slide uses 0.3 s, which leaves about 2 s for the action itself.
    _model.AnimationTimeLeft = _chefSpotSceneDatasByType.at(_model.ActionId)->AnimDuration + ActionPadding;
    return true;
}

void ChefViewController::StartMotionTween() {
    const Engine::Transform& standPoint = *_chefSpotSceneDatasByType.at(_model.ActionId)->StandPoint;
    const Engine::Vector3 target = standPoint.Position();
    const Engine::Quaternion rotation = standPoint.Rotation();
    const Engine::Vector3 away = _model.Position - target;
    const float distance = away.Magnitude();
    // Dividing by a distance of zero would put NaN into the position. With a zero direction the
    // chef simply starts on the target.
    const Engine::Vector3 direction = distance < MinDirectionLength ? Engine::Vector3::Zero() : away / distance;

    // The direction the chef comes from, in the station's own frame.
    const Engine::Vector3 motion = rotation.Inverse() * direction;
    // Height is dropped: the animation takes only the sideways and forward parts of the movement.
    _model.MotionAnimationVector = {motion.x, motion.z};
    // The chef jumps to within MoveDistance of the station and slides only the rest. From 4 units
    // away it restarts 1 unit from the target on the same line; from 0.5 units away it starts
    // where it stands.
    _model.Position = target + direction * std::min(distance, MoveDistance);
    _model.Rotation = rotation;
    _model.IsInMotion = true;
    _chefView.PlayMotion(_model.MotionAnimationVector);
    PlayPositionTween(target);
}

void ChefViewController::PlayPositionTween(const Engine::Vector3& target) {
    // Auto-kill is switched off below, so a finished tween remains available and a later move only
    // gives it a new target, keeping its callbacks.
    if (_motionTween.IsActive()) {
        _motionTween.ChangeEndValue(target, MotionDuration);
        return;
    }
    ChefViewModel* model = &_model;
    _motionTween = Engine::Tween::VectorTo([model] { return model->Position; },
                                           [model](const Engine::Vector3& p) { model->Position = p; }, target,
                                           MotionDuration)
                       .SetEase(Engine::Ease::OutExpo)
                       .SetAutoKill(false)
                       .SetLink(_model)
                       .OnComplete([this] { OnMotionComplete(); });
}

void ChefViewController::OnMotionComplete() {
    _model.IsInMotion = false;
    // The enum's numeric value serves as the attack index, so renumbering the stations also
    // changes which index the view receives.
    _chefView.SetAttackIndex(static_cast<int>(_model.ActionId));
    _chefStuffViewController->PlayStuffAnimation(_model.ActionId);
}

}  // namespace Game::Systems::Chef
