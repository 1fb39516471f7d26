#pragma once

#include "engine/scene/Component.h"
#include "engine/routines/Routine.h"
#include "gameplay/scene/ChefStuffSceneData.h"

namespace Engine {
class Animator;
}

namespace Game::Systems::Chef {

// A station prop's player, added at run time to the prop's scene object with
// an animator of its own.
class ChefStuffView : public Engine::Component {
public:
    static constexpr const char* ActionStateName = "Action";

    // Adds the animator with the prop's animation controller.
    void Init(const ChefStuffSceneData& data);

    // Cross-fades to "Action" with the prop's transition settings.
    void PlayAction();
    // The same after `delay` seconds.
    void PlayAction(float delay);
    void PlayAction(float transitionDuration, float transitionOffset);

    Engine::Animator* GetAnimator() const { return _animator; }
    const ChefStuffSceneData& Data() const { return _data; }

private:
    Engine::Routine PlayActionDelayed(float delay);

    Engine::Animator* _animator = nullptr;
    ChefStuffSceneData _data;
    int _actionStateHash = 0;
};

}  // namespace Game::Systems::Chef
