/*
 * Checks how a camera maps world points to the screen and back, in orthographic and perspective
 * view, and how it reads its fields from a template. The expected points are built from the
 * camera's own axes, so its position and pitch drop out of the numbers. The screen size is static
 * state that the camera's mapping depends on, so the fixture sets it before each test and restores
 * it afterwards.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateBuilder.h"

namespace {

using namespace Engine;

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::ResetForTests();
        Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight);
        RegisterCameraComponents();
    }
    // One test turns the screen to landscape; restoring it here works even if an assertion ends
    // that test early.
    void TearDown() override { Screen::SetSize(Screen::DefaultWidth, Screen::DefaultHeight); }

    // An orthographic camera pitched 50 degrees down, as the restaurant uses.
    static Camera& MakeCamera() {
        SceneObject& object = SceneObject::Create("Main Camera");
        object.GetTransform().SetPosition({1.0f, 12.0f, -10.0f});
        object.GetTransform().SetEulerAngles({50.0f, 0.0f, 0.0f});
        Camera& camera = object.AddComponent<Camera>();
        camera.orthographicSize = 8.0f;
        return camera;
    }
};

// Compares each axis on its own, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, OrthographicViewMapsTheViewBoxOntoTheScreen) {
    const Camera& camera = MakeCamera();
    const Transform& t = camera.GetTransform();
    // The orthographic size is half the height of the view. On a screen of 1080 by 1920 half the
    // width is therefore 8 * 1080 / 1920 = 4.5 units.
    const float halfWidth = 8.0f * 1080.0f / 1920.0f;
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // The z of a screen point is the distance along the camera's forward axis, and y grows upwards
    // from the bottom edge. In the last case the point lies 2.25 units to the right, half of the
    // half width, which gives 540 + 270 = 810 pixels.
    const Case cases[] = {
        {t.Position() + t.Forward() * 5.0f, {540.0f, 960.0f, 5.0f}},
        {t.Position() + t.Up() * 8.0f + t.Forward() * 2.0f, {540.0f, 1920.0f, 2.0f}},
        {t.Position() - t.Up() * 8.0f - t.Right() * halfWidth, {0.0f, 0.0f, 0.0f}},
        {t.Position() + t.Right() * (halfWidth * 0.5f), {810.0f, 960.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        // The first tolerance is in pixels, the second in world units; a pixel here spans 16 /
        // 1920, about 0.0083 units.
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, 1e-2f);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, 1e-3f);
    }
}

TEST_F(CameraTest, ScreenShapeChangesOnlyTheHorizontalExtent) {
    const Camera& camera = MakeCamera();
    const Transform& t = camera.GetTransform();
    const Vector3 right = t.Position() + t.Right() * 4.5f;
    const Vector3 top = t.Position() + t.Up() * 8.0f;
    // The size changes after the camera was made, so the camera must use the current size at each
    // call.
    Screen::SetSize(1920, 1080);
    // Half the width is now 8 * 1920 / 1080, about 14.22 units, so the point that used to touch
    // the right edge lands at 960 + 303.75 = 1263.75.
    EXPECT_NEAR(camera.WorldToScreenPoint(right).x, 960.0f + 960.0f * 4.5f / (8.0f * 1920.0f / 1080.0f), 1e-2f);
    EXPECT_NEAR(camera.WorldToScreenPoint(top).y, 1080.0f, 1e-2f);
}

TEST_F(CameraTest, PerspectiveRoundTripsAtAnyDepth) {
    Camera& camera = MakeCamera();
    camera.orthographic = false;
    camera.fieldOfView = 60.0f;
    const Transform& t = camera.GetTransform();
    // The field of view is vertical: half of 60 degrees is 30, and tan(30) * 10, about 5.77 units
    // up at depth 10, lies exactly on the top edge. Hence the expected y of 1920.
    const Vector3 world = t.Position() + t.Forward() * 10.0f + t.Up() * (std::tan(30.0f * 3.14159265f / 180.0f) * 10.0f);
    const Vector3 screen = camera.WorldToScreenPoint(world);
    EXPECT_NEAR(screen.y, 1920.0f, 0.5f);
    ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-3f);
}

TEST_F(CameraTest, ReadsItsFieldsFromDataAndRejectsAnEmptyView) {
    const TemplateBuildResult good = TemplateBuilder::ParseTemplate(
        R"({"name": "Main Camera", "components": [{"type": "Camera", "orthographicSize": 6.5,
            "nearClipPlane": 0.1, "farClipPlane": 50, "backgroundColor": "#102030"}]})",
        "camera.json");
    ASSERT_TRUE(good.Ok());
    const auto* camera = good.root->GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.5f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 50.0f);
    // Blue is the third byte of "#102030", so 48 / 255, about 0.188.
    EXPECT_NEAR(camera->backgroundColor.b, 0x30 / 255.0f, 1e-4f);

    const TemplateBuildResult bad = TemplateBuilder::ParseTemplate(
        R"({"name": "Main Camera", "components": [{"type": "Camera", "orthographicSize": 0}]})", "bad.json");
    EXPECT_FALSE(bad.Ok());
    // Exactly one error: the zero size must be reported once and must not cause further messages.
    ASSERT_EQ(bad.errors.size(), 1u);
    EXPECT_NE(bad.errors[0].find("orthographicSize"), std::string::npos);
}

}  // namespace
