/*
 * Checks which camera CameraSystem picks from a scene: the one on a root object named "Main
 * Camera". Each test builds its objects, starts a log capture and then runs the search, so the
 * captured lines come from the search itself. A failed search leaves the camera null and logs one
 * error.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/camera/CameraSystem.h"
#include "tools/support/LogCapture.h"

namespace {

using Engine::SceneObject;
using Game::Systems::Cameras::CameraSystem;

class CameraSystemTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::FrameLoop::ResetForTests(); }
};

TEST_F(CameraSystemTest, TakesTheCameraOfTheRootNamedMainCamera) {
    // Two decoys come before the real camera: a root with another name, and the right name below a
    // root. Taking the first camera or the first matching name would fail.
    SceneObject::Create("Floor").AddComponent<Engine::Camera>();
    SceneObject& holder = SceneObject::Create("Rig");
    SceneObject::Create("Main Camera", &holder).AddComponent<Engine::Camera>();
    auto& main = SceneObject::Create("Main Camera").AddComponent<Engine::Camera>();

    ToolsTests::LogCapture log;
    CameraSystem system;
    system.FindCameraInScene();
    EXPECT_EQ(system.MainCamera(), &main);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CameraSystemTest, CameraDeeperInTheTreeIsNotFound) {
    SceneObject& holder = SceneObject::Create("Rig");
    SceneObject::Create("Main Camera", &holder).AddComponent<Engine::Camera>();

    ToolsTests::LogCapture log;
    CameraSystem system;
    system.FindCameraInScene();
    EXPECT_EQ(system.MainCamera(), nullptr);
    // ASSERT rather than EXPECT, because the next lines index the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "[CameraSystem] Can't find main camera");
}

}  // namespace
