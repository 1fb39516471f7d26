/*
 * Builds components from JSON templates and checks both outcomes: good values land in the fields
 * of the navigation, animation and particle components, and bad ones come back as error texts.
 * Each test creates a FrameStepper and registers the motion component types before it parses a
 * template that names them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/MotionComponents.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/navigation/NavAgent.h"
#include "engine/routines/FrameStepper.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateBuilder.h"

namespace {

using Engine::TemplateBuilder;

TEST(MotionComponentsTest, TemplatesSetTheirFieldsFromData) {
    EngineTests::FrameStepper frames;
    Engine::RegisterMotionComponents();
    const auto built = TemplateBuilder::ParseTemplate(R"({
        "name": "Walker",
        "components": [
          {"type": "NavAgent", "speed": 1.5, "acceleration": 4, "angularSpeed": 240, "stoppingDistance": 0.01},
          {"type": "Animator", "controller": "Sumo.Animator", "speed": 2},
          {"type": "ParticleEffect", "duration": 0.8, "looping": true, "burstCount": 5,
           "startLifetime": 0.4, "startSpeed": 3, "startColor": "#FF000080"}
        ]})", "Walker.json");
    // The emptiness check keeps a failing result without any error text from indexing an empty
    // list.
    ASSERT_TRUE(built.Ok()) << (built.errors.empty() ? "" : built.errors[0]);
    const auto* agent = built.root->GetComponent<Engine::NavAgent>();
    const auto* animator = built.root->GetComponent<Engine::Animator>();
    const auto* effect = built.root->GetComponent<Engine::ParticleEffect>();
    // Fatal, because the checks below dereference all three pointers.
    ASSERT_TRUE(agent && animator && effect);
    EXPECT_FLOAT_EQ(agent->speed, 1.5f);
    EXPECT_FLOAT_EQ(agent->acceleration, 4.0f);
    EXPECT_FLOAT_EQ(agent->angularSpeed, 240.0f);
    EXPECT_FLOAT_EQ(agent->stoppingDistance, 0.01f);
    EXPECT_EQ(animator->controllerAddress, "Sumo.Animator");
    EXPECT_FLOAT_EQ(animator->speed, 2.0f);
    EXPECT_FLOAT_EQ(effect->duration, 0.8f);
    EXPECT_TRUE(effect->looping);
    EXPECT_EQ(effect->burstCount, 5);
    // The last two digits of "#FF000080" are the alpha: 0x80 is 128, so the field holds 128 / 255,
    // about 0.502.
    EXPECT_FLOAT_EQ(effect->startColor.a, 128.0f / 255.0f);
}

TEST(MotionComponentsTest, BadValuesAreReportedWithTheField) {
    EngineTests::FrameStepper frames;
    Engine::RegisterMotionComponents();
    const auto built = TemplateBuilder::ParseTemplate(
        R"({"name": "Walker", "components": [{"type": "NavAgent", "speed": -1, "stoppingDistance": "near"}]})",
        "Walker.json");
    EXPECT_FALSE(built.Ok());
    // The template has two faults, text where a number belongs and a negative speed. Both must be
    // listed, so reading cannot stop at the first, and Contains leaves their order open.
    EXPECT_THAT(built.errors, ::testing::Contains(::testing::HasSubstr("NavAgent.stoppingDistance")));
    EXPECT_THAT(built.errors, ::testing::Contains(::testing::HasSubstr("NavAgent.speed: must not be negative")));
}

}  // namespace
