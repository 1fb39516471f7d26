#pragma once

namespace Engine {
class AnimatorController;
class SceneObject;
}  // namespace Engine

namespace Game::Systems::Stage::Boss {

class IStageBossInfo;

// What a boss view shows: the boss, its model and its animation controller.
class StageBossViewModel {
public:
    StageBossViewModel(const IStageBossInfo& bossInfo, const Engine::SceneObject& modelProto,
                       const Engine::AnimatorController* animatorController)
        : _bossInfo(&bossInfo), _modelProto(&modelProto), _animatorController(animatorController) {}

    const IStageBossInfo& BossInfo() const { return *_bossInfo; }
    const Engine::SceneObject& ModelProto() const { return *_modelProto; }
    // nullptr when the controller asset is missing.
    const Engine::AnimatorController* AnimatorController() const { return _animatorController; }

private:
    const IStageBossInfo* _bossInfo;
    const Engine::SceneObject* _modelProto;
    const Engine::AnimatorController* _animatorController;
};

}  // namespace Game::Systems::Stage::Boss
