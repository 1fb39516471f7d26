#include "engine/loop/EngineModules.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/tween/TweenManager.h"

namespace Engine {
namespace {

// Input first, so loads and web requests that finish see this frame's input;
// tweens before agents, animators and effects, as docs/engine.md lists them.
constexpr std::array<EngineModules::Step, 8> kSteps{{
    {FramePhase::Input, "Input", &Input::ApplyQueued},
    {FramePhase::Input, "AssetCatalog", &AssetCatalog::Poll},
    {FramePhase::Input, "Http", &Http::Poll},
    {FramePhase::Routines, "Routines", &RoutineScheduler::Tick},
    {FramePhase::Animation, "Tweens", &TweenManager::Update},
    {FramePhase::Animation, "NavAgents", &NavAgent::AdvanceAll},
    {FramePhase::Animation, "Animators", &Animator::AdvanceAll},
    {FramePhase::Animation, "ParticleEffects", &ParticleEffect::AdvanceAll},
}};

}  // namespace

std::span<const EngineModules::Step> EngineModules::Steps() { return kSteps; }

}  // namespace Engine
