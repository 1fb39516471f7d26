/*
 * Draws small scenes into a test canvas and checks the resulting pixels, then checks how start-up
 * failures are reported. A drawing test builds its objects, calls Draw once and samples the
 * picture by colour range, since shading may alter exact values. Screen and widget positions count
 * y from the bottom while canvas pixels count it from the top, so samples are taken at kHeight
 * minus y. The start tests call Init directly and expect a failure kind and an error naming the
 * file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/camera/Camera.h"
#include "engine/rendering/ShapeRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTestScene.h"
#include "render/RenderTestCanvas.h"
#include "support/BinaryRun.h"

namespace {

using namespace Engine;
using EngineTests::UiTestScene;
using RenderTests::MainCamera;
using RenderTests::RenderTestCanvas;

constexpr int kWidth = 400;
constexpr int kHeight = 600;

// The limits are loose to leave room for shading: a red channel of 0.9 is about 230 unshaded and
// may fall to 121, while 0.1 is about 26 and stays under 90.
bool Reddish(SDL_Color c) { return c.r > 120 && c.g < 90 && c.b < 90; }
bool Bright(SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }

class FrameRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(canvas.Start("RenderTest", error)) << error;
        // The black background matches neither Reddish nor Bright, so an empty pixel cannot pass
        // for a drawn one.
        MainCamera(Color(0.0f, 0.0f, 0.0f, 1.0f));
    }

    RenderTestCanvas canvas{kWidth, kHeight};
};

TEST_F(FrameRendererTest, ShapeIsDrawnWhereTheCameraSeesIt) {
    SceneObject& box = SceneObject::Create("Box");
    // Placed off centre so that the mirrored column, kWidth - x, is a different spot. A picture
    // flipped left to right would fail both checks.
    box.GetTransform().SetPosition({1.0f, 0.5f, 0.0f});
    auto& shape = box.AddComponent<ShapeRenderer>();
    shape.color = Color(0.9f, 0.1f, 0.1f, 1.0f);
    canvas.Draw();
    const Camera* camera = canvas.frame.View().Camera();
    ASSERT_NE(camera, nullptr);
    const Vector3 screen = camera->WorldToScreenPoint({1.0f, 0.5f, 0.0f});
    const int x = static_cast<int>(screen.x);
    // For example, a screen y of 350 from the bottom is pixel row 250 from the top.
    const int y = kHeight - static_cast<int>(screen.y);
    EXPECT_TRUE(Reddish(canvas.At(x, y)));
    // Nothing on the other side of the camera's centre.
    EXPECT_FALSE(Reddish(canvas.At(kWidth - x, y)));
}

TEST_F(FrameRendererTest, NearerShapesCoverFartherOnes) {
    SceneObject& back = SceneObject::Create("Back");
    back.GetTransform().SetPosition({0.0f, 0.5f, 1.0f});
    back.AddComponent<ShapeRenderer>().color = Color(0.1f, 0.1f, 0.9f, 1.0f);
    SceneObject& front = SceneObject::Create("Front");
    front.GetTransform().SetPosition({0.0f, 0.5f, 0.2f});
    front.AddComponent<ShapeRenderer>().color = Color(0.9f, 0.1f, 0.1f, 1.0f);
    canvas.Draw();
    // Projects the centre of the front box, which shares x and y with the back one. The blue box
    // would fail Reddish if it showed at this pixel.
    const Vector3 screen = canvas.frame.View().Camera()->WorldToScreenPoint({0.0f, 0.5f, 0.2f});
    EXPECT_TRUE(Reddish(canvas.At(static_cast<int>(screen.x), kHeight - static_cast<int>(screen.y))));
}

TEST_F(FrameRendererTest, CanvasImagesFillsAndLabelsAreDrawnOverTheWorld) {
    SceneObject& floor = SceneObject::Create("Floor");
    // The wide floor puts world geometry behind the widgets, so the samples below also depend on
    // the canvas being drawn after the world.
    floor.AddComponent<ShapeRenderer>().size = Vector3(40.0f, 0.1f, 40.0f);
    SceneObject& hud = UiTestScene::MakeCanvas("Hud");
    auto& panel = UiTestScene::MakeWidget(hud, "Panel", 100, 500, 160, 80).AddComponent<Image>();
    panel.color = Color(0.9f, 0.1f, 0.1f, 1.0f);
    auto& bar = UiTestScene::MakeWidget(hud, "Bar", 300, 500, 100, 40).AddComponent<Image>();
    bar.color = Color(0.9f, 0.1f, 0.1f, 1.0f);
    bar.type = ImageType::Filled;
    // The bar is centred at x 300 and 100 wide, so it spans 250 to 350, and half filled it ends at
    // 300. The sample at 270 therefore lies in the fill and the one at 330 in the empty half.
    bar.SetFillAmount(0.5f);
    auto& label = UiTestScene::MakeWidget(hud, "Title", 200, 100, 360, 100).AddComponent<Label>();
    label.SetText("BISTRO");
    label.fontSize = 60.0f;
    canvas.Draw();
    EXPECT_TRUE(Reddish(canvas.At(100, kHeight - 500)));
    EXPECT_TRUE(Reddish(canvas.At(270, kHeight - 500)));
    EXPECT_FALSE(Reddish(canvas.At(330, kHeight - 500)));
    // The rectangle covers the label's box: centred at row 500 and 100 high, it runs from row 450
    // to 550. Counting more than 300 bright pixels shows that text was drawn without depending on
    // the shape of the letters.
    EXPECT_GT(canvas.Count(SDL_Rect{20, kHeight - 150, 360, 100}, Bright), 300);
}

TEST_F(FrameRendererTest, DisabledButtonsAreDimmed) {
    SceneObject& hud = UiTestScene::MakeCanvas("Hud");
    SceneObject& on = UiTestScene::MakeWidget(hud, "On", 100, 300, 100, 60);
    on.AddComponent<Image>().color = Color(0.9f, 0.9f, 0.9f, 1.0f);
    on.AddComponent<Button>();
    SceneObject& off = UiTestScene::MakeWidget(hud, "Off", 300, 300, 100, 60);
    off.AddComponent<Image>().color = Color(0.9f, 0.9f, 0.9f, 1.0f);
    off.AddComponent<Button>().interactable = false;
    canvas.Draw();
    // Both images have the same colour, so the gap comes from interactable alone. The channels are
    // bytes but are promoted to int, so adding 40 cannot wrap.
    EXPECT_GT(canvas.At(100, kHeight - 300).r, canvas.At(300, kHeight - 300).r + 40);
}

TEST(FrameRendererStartTest, NamesAMissingFont) {
    RenderTestCanvas canvas(64, 64);
    // Must be set before Init, which is expected to fail on this path. The final 1 replaces a
    // value already in the environment.
    setenv("BISTRO_FONT", "/nonexistent/font.ttf", 1);
    std::string error;
    Render::RenderFailure failure{};
    EXPECT_FALSE(canvas.Init(error, failure));
    unsetenv("BISTRO_FONT");
    // A missing font counts as a Window failure, whereas the missing atlas image in the next test
    // counts as Content.
    EXPECT_EQ(failure, Render::RenderFailure::Window);
    EXPECT_NE(error.find("/nonexistent/font.ttf"), std::string::npos) << error;
}

TEST(FrameRendererStartTest, NamesAMissingAtlasImage) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::path(TestSupport::MakeTempDir("bistro-assets")) / "assets";
    // Works on a copy in a temporary directory, so removing the image leaves the source tree
    // whole. The rest of the content is present, which makes Hud.png the one thing missing.
    fs::copy(fs::path(TestSupport::SourceDir()) / "content" / "assets", assets, fs::copy_options::recursive);
    fs::remove(assets / "atlases" / "Hud.png");
    AssetCatalog::ResetForTests();
    AssetCatalog::SetRoot(assets.string());
    RenderTestCanvas canvas(64, 64);
    std::string error;
    Render::RenderFailure failure{};
    EXPECT_FALSE(canvas.Init(error, failure));
    // The catalog's root is static, so it is reset before the checks and later tests do not go on
    // using the temporary copy.
    AssetCatalog::ResetForTests();
    EXPECT_EQ(failure, Render::RenderFailure::Content);
    EXPECT_NE(error.find("Hud.png"), std::string::npos) << error;
}

}  // namespace
