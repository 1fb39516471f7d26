#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/loop/FrameLoop.h"
#include "engine/navigation/NavAgent.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "support/CaseName.h"

namespace {

using Engine::FrameLoop;
using Engine::FramePhase;
using Engine::SceneObject;

Engine::Routine Waiting() {
    while (true) co_await Engine::NextFrame{};
}

struct FirstUse {
    const char* name;
    void (*use)();
    bool addsAnimationHandler = false;
};
void PrintTo(const FirstUse& c, std::ostream* os) { *os << c.name; }

const FirstUse kFirstUses[] = {
    {"Tween", [] { Engine::Tween::Move(SceneObject::Create("T").GetTransform(), {1, 0, 0}, 1.0f); }},
    {"NavAgent", [] { SceneObject::Create("N").AddComponent<Engine::NavAgent>().SetDestination({1, 0, 0}); }},
    {"Animator", [] { SceneObject::Create("A").AddComponent<Engine::Animator>(); }},
    {"ParticleEffect", [] { SceneObject::Create("P").AddComponent<Engine::ParticleEffect>().Play(); }},
    {"Routine", [] { Engine::RoutineScheduler::Start(Waiting()); }},
    {"OtherHandler", [] { FrameLoop::AddHandler(FramePhase::Animation, [] {}); }, true},
};

// 0 when every phase holds the documented order (docs/engine.md) and nothing
// else but the one handler the case added (unnamed, after the engine's).
int CheckOrder(const FirstUse& use) {
    std::vector<std::string> animation{"Tweens", "NavAgents", "Animators", "ParticleEffects"};
    if (use.addsAnimationHandler) animation.emplace_back();
    const std::pair<FramePhase, std::vector<std::string>> expected[] = {
        {FramePhase::Input, {"Input", "AssetCatalog", "Http"}},
        {FramePhase::Routines, {"Routines"}},
        {FramePhase::Animation, animation},
    };
    int status = 0;
    for (const auto& [phase, names] : expected) {
        if (FrameLoop::HandlerNames(phase) == names) continue;
        std::cerr << "phase " << static_cast<int>(phase) << ":";
        for (const auto& name : FrameLoop::HandlerNames(phase)) std::cerr << " \"" << name << "\"";
        std::cerr << "\n";
        status = 1;
    }
    return status;
}

class EngineModuleOrder : public ::testing::TestWithParam<FirstUse> {};

// Each case runs in a fresh process: the module named is the first thing the
// engine is asked for, and a frame runs after it.
TEST_P(EngineModuleOrder, IsTheDocumentedOneWhicheverModuleIsUsedFirst) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            GetParam().use();
            FrameLoop::RunFrame(0.02f, 0.02);
            // _Exit: the routine still waits for its next frame, which is not a leak.
            std::_Exit(CheckOrder(GetParam()));
        },
        ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(FirstUsedModules, EngineModuleOrder, ::testing::ValuesIn(kFirstUses),
                         TestSupport::CaseName{});

}  // namespace
