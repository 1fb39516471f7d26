/*
 * Checks the component that sizes orthographic cameras to show a wanted width, first as plain
 * arithmetic through ComputeSize and then applied to cameras in a scene, and also that
 * PersistentObject marks its object. The scene tests reset the frame loop at both ends, so that
 * none depends on what another left behind.
 */
#include "tools/components/OrthographicWidth.h"

#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "tools/components/IOrthographicCamera.h"
#include "tools/components/PersistentObject.h"
#include "tools/support/LogCapture.h"

namespace {

using Velto::Tools::OrthographicWidth;

// A component, so that a handle can point at it, and also the camera interface through which the
// tool reads the screen and sets the size.
class FakeCamera : public Engine::Component, public Velto::Tools::IOrthographicCamera {
public:
    int width = 1080;
    int height = 1920;
    // No size computed in these tests is negative, so -100 shows that a camera was left untouched.
    float size = -100.0f;

    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    void SetOrthographicSize(float s) override { size = s; }
};

TEST(OrthographicWidthTest, ComputeSizeKeepsTheWidthWithinLimits) {
    struct Case {
        float width, screenWidth, screenHeight, sizeMin, sizeMax, expected;
    };
    // Without limits the size is width times screen height over screen width: 10 * 1920 / 1080 is
    // about 17.78, and the landscape case gives 10 * 1080 / 1920 = 5.625. Both -1 and 0 switch a
    // limit off.
    const Case cases[] = {
        {10.0f, 1080.0f, 1920.0f, -1.0f, -1.0f, 10.0f * 1920.0f / 1080.0f},
        {10.0f, 1080.0f, 1920.0f, 20.0f, -1.0f, 20.0f},   // raised to the minimum
        {10.0f, 1080.0f, 1920.0f, -1.0f, 15.0f, 15.0f},   // lowered to the maximum
        {10.0f, 1080.0f, 1920.0f, 5.0f, 15.0f, 15.0f},    // minimum not hit, maximum applies
        {10.0f, 1920.0f, 1080.0f, 0.0f, 0.0f, 5.625f},    // zero limits mean none
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(OrthographicWidth::ComputeSize(c.width, c.screenWidth, c.screenHeight, c.sizeMin, c.sizeMax),
                    c.expected, 1e-4f)
            << c.sizeMin << " " << c.sizeMax;
    }
}

TEST(OrthographicWidthTest, AppliesTheSizeToEveryTargetCamera) {
    Engine::FrameLoop::ResetForTests();
    Engine::SceneObject& rig = Engine::SceneObject::Create("Rig");
    FakeCamera& main = rig.AddComponent<FakeCamera>();
    FakeCamera& minimised = rig.AddComponent<FakeCamera>();
    // The screen width is the divisor in the size, so a zero here must lead to no size being set.
    minimised.width = 0;
    auto& width = rig.AddComponent<OrthographicWidth>();
    width.orthographicWidth = 10.0f;
    width.targetCameras = {Engine::MakeHandle<Engine::Component>(main), Engine::MakeHandle<Engine::Component>(minimised),
                           Engine::Handle<Engine::Component>()};
    // Created after the set-up, so the single line expected below comes from Apply. The zero-width
    // camera is skipped without a line of its own.
    ToolsTests::LogCapture log;

    width.Apply();
    EXPECT_NEAR(main.size, 17.7778f, 1e-3f);
    EXPECT_FLOAT_EQ(minimised.size, -100.0f) << "no size from a zero-sized screen";
    ASSERT_EQ(log.Lines().size(), 1u) << "the empty target is reported";
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    Engine::FrameLoop::ResetForTests();
}

TEST(PersistentObjectTest, MarksItsObjectPersistent) {
    Engine::FrameLoop::ResetForTests();
    Engine::SceneObject& object = Engine::SceneObject::Create("Keeper");
    object.AddComponent<Velto::Tools::PersistentObject>();
    // No frame is run in between, so adding the component has to be enough to set the flag.
    EXPECT_TRUE(object.IsPersistent());
    Engine::FrameLoop::ResetForTests();
}

}  // namespace
