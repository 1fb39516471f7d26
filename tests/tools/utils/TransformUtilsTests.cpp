/*
 * Checks the slash-separated path of an object, from its root ancestor down to itself. The objects
 * live in the engine's shared scene state, so the loop is reset at both ends.
 */
#include "tools/utils/TransformUtils.h"

#include <gtest/gtest.h>

#include "engine/loop/FrameLoop.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace {

using Velto::Tools::TransformUtils;

TEST(TransformUtilsTest, GetPathNamesObjectsFromTheRootDown) {
    Engine::FrameLoop::ResetForTests();
    Engine::SceneObject& canvas = Engine::SceneObject::Create("Canvas");
    Engine::SceneObject& panel = Engine::SceneObject::Create("Panel", &canvas);
    Engine::SceneObject& button = Engine::SceneObject::Create("Button", &panel);

    EXPECT_EQ(TransformUtils::GetPath(&button), "Canvas/Panel/Button");
    EXPECT_EQ(TransformUtils::GetPath(&button.GetTransform()), "Canvas/Panel/Button");
    EXPECT_EQ(TransformUtils::GetPath(&canvas), "Canvas");
    // The cast picks between the two pointer overloads, as a bare nullptr would be ambiguous.
    EXPECT_EQ(TransformUtils::GetPath(static_cast<const Engine::SceneObject*>(nullptr)), "null");
    EXPECT_EQ(TransformUtils::GetPath(static_cast<const Engine::Transform*>(nullptr)), "null");

    button.SetParent(&canvas);
    // The path follows the current parent, so "Panel" disappears.
    EXPECT_EQ(TransformUtils::GetPath(&button), "Canvas/Button");
    Engine::FrameLoop::ResetForTests();
}

}  // namespace
