#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/models/ChefInteractiveType.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Game::Waves {
class StageSceneData;
}

namespace Game::Systems::Chef {

struct ChefSceneData;
struct ChefSpotSceneData;
class ChefStuffViewController;
class ChefView;
class ChefViewModel;

// The chef's activity loop: pick a station other than the current one, slide
// to it, play its action and the prop's; move on when its time is up.
class ChefViewController {
public:
    static constexpr float MotionDuration = 0.3f;
    static constexpr float MoveDistance = 1.0f;

    // Resolves StageSceneData; assembles the chef's body.
    ChefViewController();
    ~ChefViewController();
    ChefViewController(const ChefViewController&) = delete;
    ChefViewController& operator=(const ChefViewController&) = delete;

    void DoUpdate();

    const ChefViewModel& Model() const { return _model; }
    const std::vector<Models::ChefInteractiveType>& AvailableActions() const { return _availableActions; }

private:
    // False when no other station is available.
    bool ChooseNextAction();
    void StartMotionTween();
    void PlayPositionTween(const Engine::Vector3& target);
    void OnMotionComplete();

    const ChefSceneData& _sceneData;
    ChefViewModel& _model;
    ChefView& _chefView;
    std::map<Models::ChefInteractiveType, const ChefSpotSceneData*> _chefSpotSceneDatasByType;
    std::unique_ptr<ChefStuffViewController> _chefStuffViewController;
    std::vector<Models::ChefInteractiveType> _availableActions;
    std::vector<Models::ChefInteractiveType> _randomPool;
    // One tween reused for every move.
    Engine::Tween _motionTween;
};

}  // namespace Game::Systems::Chef
