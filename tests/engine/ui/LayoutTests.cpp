/*
 * Checks the pixel rectangles that UI widgets end up with once anchors, pivots, scale, canvas
 * scaling and a layout group have been applied. Each test first opens a UiTestScene, which resets
 * the shared engine state and sets a 1000 x 1000 screen, then builds a canvas with widgets below
 * it and compares ScreenRect with numbers worked out by hand. Rectangles are given as x, y, width
 * and height from the lower-left corner, with y growing upwards.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTestScene.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace Engine;
using EngineTests::UiTestScene;

// Compares field by field, so a failure names the coordinate that is off. EXPECT_FLOAT_EQ allows a
// few units of float rounding.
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
    // The parent is 400 x 400, so anchors 0 to 1 span 400 pixels and sizeDelta is added to that
    // span. With margins the width is 400 - 20 = 380, centred on x 300, which gives x 110. The top
    // bar has its pivot on the upper edge at y 600 and is 80 high, so it starts at y 520. Scale
    // works around the pivot: 100 x 100 scaled by 0.5 and 2 becomes 50 x 200 around (300, 400),
    // hence (275, 300).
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
        // A new scene for each row resets the engine, so objects of the previous row cannot affect
        // this one.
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
    // Stretched over the canvas the panel would cover 1000 x 1000 pixels. The local scale of 0.5
    // shrinks it around its centre to 500 x 500, so it spans 250 to 750 on both axes.
    panelRect.Stretch();
    panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    SceneObject& corner = SceneObject::Create("Corner", &panel);
    auto& cornerRect = corner.AddComponent<RectTransform>();
    cornerRect.anchorMin = cornerRect.anchorMax = Vector2(1, 1);
    cornerRect.pivot = Vector2(1, 1);
    cornerRect.sizeDelta = Vector2(100, 50);  // canvas units

    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    ExpectRect(panelRect.ScreenRect(), {250, 250, 500, 500});
    // The size passes through both scales: 100 x 50 units times factor 2 times panel scale 0.5 is
    // 100 x 50 pixels. The pivot sits on the panel's upper right corner at (750, 750), so the
    // rectangle starts at (650, 700).
    ExpectRect(cornerRect.ScreenRect(), {650, 700, 100, 50});

    // Offsets are the same layout seen from the corners.
    cornerRect.SetOffsetMin({-300, -200});
    // Moving the lower-left corner to (-300, -200) from the anchor leaves the upper right corner
    // where it was, at offset (0, 0). The size therefore becomes the distance between the two
    // corners, 300 x 200.
    EXPECT_EQ(cornerRect.sizeDelta, Vector2(300, 200));
    EXPECT_EQ(cornerRect.OffsetMax(), Vector2(0, 0));
}

}  // namespace

namespace {

// One portrait layout (1080 x 1920) on every screen: the scale follows the
// width (match 0), the height (match 1) or a logarithmic blend of both.
struct ScalerCase {
    const char* name;
    int screenWidth, screenHeight;
    float match;
    float expectedFactor;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const ScalerCase& c, std::ostream* os) { *os << c.name; }

class CanvasScaler : public testing::TestWithParam<ScalerCase> {};

TEST_P(CanvasScaler, OneLayoutServesEveryScreen) {
    const ScalerCase& c = GetParam();
    UiTestScene scene;
    // Must come after the scene is constructed, because its constructor sets the screen back to
    // 1000 x 1000.
    Screen::SetSize(c.screenWidth, c.screenHeight);
    SceneObject& root = UiTestScene::MakeCanvas("Canvas");
    auto& canvas = *root.GetComponent<Canvas>();
    canvas.referenceResolution = Vector2(1080, 1920);
    canvas.matchWidthOrHeight = c.match;
    // With match 0.5 on 1920 x 1080 the ratios are 1920 / 1080 = 1.77778 and 1080 / 1920 = 0.5625.
    // Their logarithms cancel out, so the blend is exactly 1, where a plain average would give
    // about 1.17.
    EXPECT_NEAR(canvas.ScaleFactor(), c.expectedFactor, 1e-4f);

    // A bottom bar of the reference width's full span and 200 units high.
    SceneObject& bar = SceneObject::Create("Bar", &root);
    auto& rect = bar.AddComponent<RectTransform>();
    rect.anchorMin = Vector2(0, 0);
    rect.anchorMax = Vector2(1, 0);
    rect.pivot = Vector2(0.5f, 0);
    rect.sizeDelta = Vector2(0, 200);
    const Rect onScreen = rect.ScreenRect();
    EXPECT_NEAR(onScreen.x, 0.0f, 1e-3f);
    EXPECT_NEAR(onScreen.y, 0.0f, 1e-3f);
    // The anchors tie the width to the canvas, so the bar fills the screen whatever the factor is.
    // The height is a fixed number of units and does scale: 200 units at factor 1.25 are 250
    // pixels.
    EXPECT_NEAR(onScreen.width, static_cast<float>(c.screenWidth), 1e-2f);
    EXPECT_NEAR(onScreen.height, 200.0f * c.expectedFactor, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScaler,
    testing::Values(ScalerCase{"ReferencePhone", 1080, 1920, 0.5f, 1.0f},
                    ScalerCase{"HalfSizePhone", 540, 960, 0.5f, 0.5f},
                    ScalerCase{"LargerPhone", 1440, 2560, 0.5f, 1.33333f},
                    ScalerCase{"TallPhoneByWidth", 1080, 2400, 0.0f, 1.0f},
                    ScalerCase{"TallPhoneByHeight", 1080, 2400, 1.0f, 1.25f},
                    ScalerCase{"LandscapeBlend", 1920, 1080, 0.5f, 1.0f},
                    ScalerCase{"LandscapeByWidth", 1920, 1080, 0.0f, 1.77778f},
                    ScalerCase{"LandscapeByHeight", 1920, 1080, 1.0f, 0.5625f}),
    [](const testing::TestParamInfo<ScalerCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(VerticalLayoutGroup, StacksActiveChildrenFromTheTopKeepingTheirHeights) {
    UiTestScene scene;
    SceneObject& list = UiTestScene::MakeWidget(UiTestScene::MakeCanvas("Canvas"), "List", 500, 500, 400, 600);
    auto& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.spacing = 10;
    layout.paddingTop = 20;
    layout.paddingLeft = 30;
    layout.paddingRight = 10;
    // Keeps the transforms for the checks after Arrange; the scene objects own them.
    RectTransform* rows[3] = {};
    for (int i = 0; i < 3; ++i) {
        rows[i] = &SceneObject::Create("Row", &list).AddComponent<RectTransform>();
        // The heights are 100, 110 and 120. The width of 50 is there to be replaced: the layout
        // sets it to 400 - 30 - 10 = 360.
        rows[i]->sizeDelta = Vector2(50, 100.0f + 10.0f * i);
    }
    // Has to happen before Arrange, which then gives this row neither height nor spacing. Row 0
    // starts 20 below the top at 780 and ends at 680; row 2 follows after one gap of 10, from 670
    // down to 550.
    rows[1]->GetSceneObject().SetActive(false);
    layout.Arrange();
    // The list spans (300, 200) .. (700, 800); rows run between x 330 and 690.
    ExpectRect(rows[0]->ScreenRect(), {330, 680, 360, 100});
    ExpectRect(rows[2]->ScreenRect(), {330, 550, 360, 120});
}

}  // namespace
