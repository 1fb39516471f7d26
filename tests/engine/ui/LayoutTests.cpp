#include <gtest/gtest.h>

#include "engine/ui/UiTestScene.h"

namespace {

using namespace Engine;
using EngineTests::UiTestScene;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
}

TEST(RectTransformLayout, ComputesScreenRectanglesFromAnchorsOffsetsPivotAndScale) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector3 scale;
        Rect expected;  // inside a parent covering (100, 200) .. (500, 600)
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1, 1, 1}, {250, 375, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {1, 1, 1}, {110, 220, 380, 360}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {1, 1, 1}, {100, 520, 400, 80}},
        {"bottom-left pivot offset", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {1, 1, 1}, {110, 220, 30, 40}},
        {"scaled about pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0.5f, 2, 1},
         {275, 300, 50, 200}},
        {"scaled to nothing", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}, {0, 0, 1}, {300, 400, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene scene;
        SceneObject& parent = UiTestScene::MakeWidget(UiTestScene::MakeCanvas("Canvas"), "Parent", 300, 400, 400, 400);
        SceneObject& child = SceneObject::Create("Child", &parent);
        auto& rect = child.AddComponent<RectTransform>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.anchoredPosition;
        rect.sizeDelta = c.sizeDelta;
        child.GetTransform().SetLocalScale(c.scale);
        ExpectRect(rect.ScreenRect(), c.expected);
    }
}

TEST(RectTransformLayout, ChildrenFollowParentScaleAndCanvasScaleFactor) {
    UiTestScene scene;
    SceneObject& root = UiTestScene::MakeCanvas("Canvas");
    auto& canvas = *root.GetComponent<Canvas>();
    canvas.referenceResolution = Vector2(500, 500);  // screen is 1000 x 1000: factor 2
    ExpectRect(root.GetComponent<RectTransform>()->ScreenRect(), {0, 0, 1000, 1000});

    SceneObject& panel = SceneObject::Create("Panel", &root);
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.Stretch();
    panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    SceneObject& corner = SceneObject::Create("Corner", &panel);
    auto& cornerRect = corner.AddComponent<RectTransform>();
    cornerRect.anchorMin = cornerRect.anchorMax = Vector2(1, 1);
    cornerRect.pivot = Vector2(1, 1);
    cornerRect.sizeDelta = Vector2(100, 50);  // canvas units

    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    ExpectRect(panelRect.ScreenRect(), {250, 250, 500, 500});
    ExpectRect(cornerRect.ScreenRect(), {650, 700, 100, 50});

    // Offsets are the same layout seen from the corners.
    cornerRect.SetOffsetMin({-300, -200});
    EXPECT_EQ(cornerRect.sizeDelta, Vector2(300, 200));
    EXPECT_EQ(cornerRect.OffsetMax(), Vector2(0, 0));
}

}  // namespace
