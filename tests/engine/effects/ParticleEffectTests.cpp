/*
 * Steps particle effects frame by frame and checks when they play, which ones are visited and
 * where their particles are. Every test creates a FrameStepper before its effects, then plays them
 * and advances time in fixed steps. What an effect shows follows from the scaled time since it
 * began to play.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/effects/ParticleEffect.h"
#include "engine/routines/FrameStepper.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace {

using Engine::ParticleEffect;
using Engine::SceneObject;
using EngineTests::FrameStepper;

ParticleEffect& MakeEffect(bool looping) {
    ParticleEffect& effect = SceneObject::Create("Effect").AddComponent<ParticleEffect>();
    effect.duration = 1.0f;
    effect.looping = looping;
    effect.burstCount = 8;
    effect.startLifetime = 0.5f;
    effect.startSpeed = 2.0f;
    return effect;
}

TEST(ParticleEffectTest, PlaysForItsDurationOnScaledTime) {
    FrameStepper frames;
    Engine::Time::SetTimeScale(0.5f);
    ParticleEffect& effect = MakeEffect(false);
    EXPECT_FALSE(effect.IsPlaying());
    effect.Play();
    // At half speed each step adds 0.125 s, so seven give 0.875 s and the eighth reaches the
    // duration of 1 s. These values are exact in binary, so no rounding blurs the boundary.
    frames.Steps(7, 0.25f);
    EXPECT_TRUE(effect.IsPlaying()) << "0.875 s of scaled time";
    frames.Step(0.25f);
    EXPECT_FALSE(effect.IsPlaying());
    effect.Play();
    EXPECT_TRUE(effect.IsPlaying()) << "plays again from the start";
}

TEST(ParticleEffectTest, ALoopingEffectPlaysUntilStoppedOrHidden) {
    FrameStepper frames;
    ParticleEffect& effect = MakeEffect(true);
    effect.Play();
    // Ten seconds, ten times the duration.
    frames.Steps(40, 0.25f);
    EXPECT_TRUE(effect.IsPlaying());
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());

    effect.Play();
    effect.GetSceneObject().SetActive(false);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST(ParticleEffectTest, OnlyEffectsOfActiveObjectsAreVisited) {
    FrameStepper frames;
    ParticleEffect& shown = MakeEffect(false);
    ParticleEffect& hidden = MakeEffect(false);
    hidden.GetSceneObject().SetActive(false);
    std::vector<const ParticleEffect*> visited;
    // Neither effect was played: visiting depends on the object being active, not on playing.
    // Comparing the whole list also shows that the effect is visited just once.
    ParticleEffect::ForEachActive([&visited](const ParticleEffect& effect) { visited.push_back(&effect); });
    EXPECT_EQ(visited, std::vector<const ParticleEffect*>{&shown});
}

TEST(ParticleEffectTest, ABurstFliesOutAndFadesOverItsLifetime) {
    FrameStepper frames;
    ParticleEffect& effect = MakeEffect(true);
    effect.startColor = Engine::Color(1, 1, 0, 1);
    effect.Play();
    frames.Step(0.25f);
    ASSERT_EQ(effect.ParticleCount(), 8);
    ParticleEffect::Particle p;
    ASSERT_TRUE(effect.GetParticle(3, p));
    EXPECT_NEAR(p.offset.Magnitude(), 0.5f, 1e-4f) << "speed 2 for 0.25 s";
    // Age is a fraction of the lifetime, not seconds: 0.25 s of 0.5 s is 0.5. Alpha falls from 1
    // by the same fraction.
    EXPECT_FLOAT_EQ(p.age, 0.5f);
    EXPECT_FLOAT_EQ(p.color.a, 0.5f);
    // Eight particles have the indices 0 to 7, so 8 is the first one refused.
    EXPECT_FALSE(effect.GetParticle(8, p));
    // At 0.75 s the particles have outlived their 0.5 s. The next step reaches 1.25 s, which is
    // 0.25 s into the second loop and its new burst.
    frames.Step(0.5f);
    EXPECT_EQ(effect.ParticleCount(), 0) << "the burst is over, the next one comes with the next loop";
    frames.Step(0.5f);
    EXPECT_EQ(effect.ParticleCount(), 8);
}

}  // namespace
