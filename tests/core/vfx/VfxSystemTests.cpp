/*
 * Checks a pool of particle effect copies on a simulated clock. The fixture registers a 0.5 s
 * effect with three copies ready; tests spawn from it, step time through Frames and read the free
 * and total counts. A token spawned with true as its last argument goes back to the pool once its
 * effect has ended, while one spawned with false stays out until it is returned by hand.
 */
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/vfx/VfxId.h"
#include "core/vfx/VfxSystem.h"
#include "core/vfx/VfxSystemExtensions.h"
#include "engine/animation/MotionComponents.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateBuilder.h"

namespace {

using Game::Vfx::VfxId;
using Game::Vfx::VfxSystem;
using Game::Vfx::VfxSystemExtensions;
using Game::Vfx::VfxToken;

constexpr auto kPoof = static_cast<std::int32_t>(VfxId::Poof);

class VfxSystemTest : public ::testing::Test {
protected:
    // The fatal check matters because Proto dereferences the template; when it fails, the
    // registration below it and the test body are skipped.
    void SetUp() override {
        Engine::FrameLoop::ResetForTests();
        Engine::RegisterMotionComponents();
        _template = Engine::TemplateBuilder::ParseTemplate(
                        R"({"name": "Poof", "components": [{"type": "ParticleEffect", "duration": 0.5}]})", "poof.json")
                        .root;
        ASSERT_NE(_template, nullptr);
        VfxSystemExtensions::RegisterVfx(_system, VfxId::Poof, Proto(), 3);
    }

    const Engine::ParticleEffect& Proto() const { return *_template->GetComponent<Engine::ParticleEffect>(); }
    // Runs frames of 0.1 s; the game calls VfxSystem::Update every frame.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _now += 0.1;
            Engine::FrameLoop::RunFrame(0.1f, _now);
            // Update runs after the frame has advanced the effects, so one that ends in this frame
            // is returned in the same step.
            _system.Update();
        }
    }
    VfxToken& SpawnAuto() { return VfxSystemExtensions::Spawn(_system, VfxId::Poof, Engine::Vector3::Zero(), true); }

    // Owns the object Proto refers to. Being declared before _system, it is destroyed after it, so
    // the prototype exists for the system's whole life.
    std::unique_ptr<Engine::SceneObject> _template;
    VfxSystem _system;
    double _now = 0.0;
};

TEST_F(VfxSystemTest, SpawnPlacesAndPlaysTheCopyReturnedLast) {
    EXPECT_EQ(_system.FreeCount(kPoof), 3u);
    const Engine::Quaternion rot = Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    VfxToken& token = VfxSystemExtensions::Spawn(_system, VfxId::Poof, {1, 2, 3}, rot, {0.3f, 0.3f, 0.3f}, false);
    Engine::SceneObject& copy = token.ParticleSystem->GetSceneObject();
    EXPECT_EQ(token.Id, kPoof);
    EXPECT_TRUE(copy.ActiveSelf());
    EXPECT_TRUE(token.ParticleSystem->IsPlaying());
    EXPECT_EQ(copy.GetTransform().Position(), (Engine::Vector3{1, 2, 3}));
    EXPECT_NEAR(Engine::Quaternion::Angle(copy.GetTransform().Rotation(), rot), 0.0f, 1e-3f);
    EXPECT_EQ(copy.GetTransform().LocalScale(), (Engine::Vector3{0.3f, 0.3f, 0.3f}));

    // Not tracked: it stays out until returned, and the same copy comes next.
    Frames(10);
    EXPECT_EQ(_system.FreeCount(kPoof), 2u);
    _system.Return(token);
    // The second Return of the same token has no effect: the free count goes from 2 to 3 and not
    // to 4.
    _system.Return(token);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(_system.FreeCount(kPoof), 3u);
    EXPECT_EQ(&_system.Spawn(kPoof, Engine::Vector3::Zero(), false), &token);
}

// The fourth spawn finds the pool of three empty and makes a new copy. After four frames the
// effects are 0.4, 0.3, 0.2 and 0.1 s old; two more bring the first two to 0.6 and 0.5 s, and a
// further three take the last to 0.6 s.
TEST_F(VfxSystemTest, OverlappingSpawnsGrowThePoolAndComeBackWhenStopped) {
    std::vector<VfxToken*> tokens;
    for (int i = 0; i < 4; ++i) {
        tokens.push_back(&SpawnAuto());
        Frames(1);
    }
    EXPECT_EQ(_system.TotalCount(kPoof), 4u);
    EXPECT_EQ(_system.FreeCount(kPoof), 0u);
    // The first two have played their 0.5 s by now.
    Frames(2);
    EXPECT_EQ(_system.FreeCount(kPoof), 2u);
    Frames(3);
    EXPECT_EQ(_system.FreeCount(kPoof), 4u);
    for (VfxToken* token : tokens) EXPECT_FALSE(token->ParticleSystem->GetSceneObject().ActiveSelf());
}

TEST_F(VfxSystemTest, EffectsEndingInOneFrameAreAllReturnedThen) {
    SpawnAuto();
    SpawnAuto();
    Frames(5);
    EXPECT_EQ(_system.FreeCount(kPoof), 3u);
}

// Returning by hand must also cancel the pending automatic return. Ten frames make 1.0 s, twice
// the effect's length, so a leftover one would have pulled the token from its second user.
TEST_F(VfxSystemTest, HandReturnedTokenIsNotTakenBackFromItsNextUser) {
    VfxToken& token = SpawnAuto();
    _system.Return(token);
    EXPECT_EQ(_system.FreeCount(kPoof), 3u);
    VfxToken& again = _system.Spawn(kPoof, Engine::Vector3::Zero(), false);
    ASSERT_EQ(&again, &token);
    Frames(10);
    EXPECT_TRUE(token.ParticleSystem->GetSceneObject().ActiveSelf());
    EXPECT_EQ(_system.FreeCount(kPoof), 2u);
}

TEST_F(VfxSystemTest, ReturnAllAndDestroyAllResetThePool) {
    // A fresh pool hands out its copies last-made first.
    std::vector<VfxToken*> before;
    for (int i = 0; i < 3; ++i) before.push_back(&SpawnAuto());
    _system.ReturnAll(kPoof);
    EXPECT_EQ(_system.FreeCount(kPoof), 3u);
    for (VfxToken* token : before) EXPECT_FALSE(token->ParticleSystem->GetSceneObject().ActiveSelf());

    // Afterwards the first-made copy is again handed out last, and the old
    // automatic returns no longer apply to the new users.
    std::vector<VfxToken*> after;
    for (int i = 0; i < 3; ++i) after.push_back(&_system.Spawn(kPoof, Engine::Vector3::Zero(), false));
    EXPECT_EQ(after, before);
    Frames(10);
    EXPECT_EQ(_system.FreeCount(kPoof), 0u);

    _system.DestroyAll();
    Frames(1);
    EXPECT_EQ(_system.TotalCount(kPoof), 0u);
    // DestroyAll drops the copies but keeps the registration, so the next spawn makes a single
    // copy on demand, not three.
    VfxToken& fresh = SpawnAuto();
    EXPECT_TRUE(fresh.ParticleSystem);
    EXPECT_EQ(_system.TotalCount(kPoof), 1u);
}

TEST_F(VfxSystemTest, UnknownIdsAndSecondRegistrationsThrow) {
    VfxToken& token = SpawnAuto();
    VfxToken stranger(7, *token.ParticleSystem);
    EXPECT_THROW(_system.Spawn(7, Engine::Vector3::Zero(), false), std::logic_error);
    EXPECT_THROW(_system.Return(stranger), std::logic_error);
    EXPECT_THROW(_system.ReturnAll(7), std::logic_error);
    EXPECT_THROW(_system.DestroyAll(7), std::logic_error);
    EXPECT_THROW(_system.RegisterVfx(kPoof, Proto(), 1), std::logic_error);
    // A token claiming a pool it does not belong to is ignored.
    VfxToken impostor(kPoof, *token.ParticleSystem);
    _system.Return(impostor);
    // The impostor has the id and particle system of the real token, yet one of the three copies
    // is still out: the pool recognises its own token objects, not their contents.
    EXPECT_EQ(_system.FreeCount(kPoof), 2u);
}

}  // namespace
