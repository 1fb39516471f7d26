#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/ShapeRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestScene.h"
#include "render/RenderTestCanvas.h"
#include "render/SteadyWidgets.h"

namespace {

using namespace Engine;
using EngineTests::UiTestScene;
using TexturePtr = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

constexpr int kWidth = 400;
constexpr int kHeight = 600;

// A room: a floor and a table without animators (the still layer), a
// figure with one (it moves), a see-through HUD panel over the floor near
// the bottom, and the other environment's floor, switched off.
struct Room {
    SceneObject* camera = nullptr;
    SceneObject* floor = nullptr;
    SceneObject* otherFloor = nullptr;
    SceneObject* figure = nullptr;
    Image* panel = nullptr;
};

ShapeRenderer& Box(SceneObject& object, Vector3 size, Color color) {
    auto& shape = object.AddComponent<ShapeRenderer>();
    shape.size = size;
    shape.color = color;
    return shape;
}

Room BuildRoom() {
    Room room;
    room.camera = &RenderTests::MainCamera(Color(0.1f, 0.1f, 0.12f, 1.0f));
    room.floor = &SceneObject::Create("Floor");
    Box(*room.floor, {12.0f, 0.1f, 12.0f}, Color(0.8f, 0.6f, 0.4f, 1.0f));
    room.otherFloor = &SceneObject::Create("Boss Floor");
    Box(*room.otherFloor, {12.0f, 0.1f, 12.0f}, Color(0.3f, 0.2f, 0.5f, 1.0f));
    room.otherFloor->SetActive(false);
    SceneObject& table = SceneObject::Create("Table");
    table.GetTransform().SetPosition({1.5f, 0.5f, 0.0f});
    Box(table, {1.2f, 1.0f, 1.2f}, Color(0.5f, 0.3f, 0.2f, 1.0f));
    room.figure = &SceneObject::Create("Guest");
    room.figure->GetTransform().SetPosition({-1.5f, 0.8f, 0.0f});
    Box(*room.figure, {0.6f, 1.6f, 0.6f}, Color(0.2f, 0.5f, 0.9f, 1.0f));
    room.figure->AddComponent<Animator>();
    SceneObject& hud = UiTestScene::MakeCanvas("Hud");
    room.panel = &UiTestScene::MakeWidget(hud, "Panel", 200.0f, 80.0f, 360.0f, 60.0f).AddComponent<Image>();
    room.panel->color = Color(0.1f, 0.1f, 0.1f, 0.6f);
    return room;
}

// The frame drawn into a target texture standing in for the window.
std::vector<Uint32> Picture(SDL_Renderer& renderer, Render::FrameRenderer& frame) {
    frame.DrawFrame(renderer);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(&renderer, &w, &h);
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    SDL_RenderReadPixels(&renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    return pixels;
}

// The same scene drawn by a renderer with no cache or history yet.
std::vector<Uint32> FreshPicture(SDL_Renderer& renderer) {
    Render::FrameRenderer fresh;
    std::string error;
    Render::RenderFailure failure{};
    EXPECT_TRUE(fresh.Init(renderer, error, failure)) << error;
    return Picture(renderer, fresh);
}

// Whether the pixel of a world point shows the figure's blue.
bool ShowsFigure(const std::vector<Uint32>& pixels, int width, const Camera& camera, const Vector3& point) {
    const Vector3 screen = camera.WorldToScreenPoint(point);
    const int x = static_cast<int>(screen.x);
    const int y = Screen::Height() - 1 - static_cast<int>(screen.y);
    const Uint32 p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    const int r = static_cast<int>((p >> 16) & 0xFF);
    const int b = static_cast<int>(p & 0xFF);
    return b > r + 60;
}

struct ChangeCase {
    const char* name;
    std::function<void(Room&)> change;
    int width = kWidth;  // the window after the change
    int height = kHeight;
    // A point on a still shape in front of the figure: it must hide the figure there.
    std::optional<Vector3> hidesFigure{};
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class StillLayerChanges : public ::testing::TestWithParam<ChangeCase> {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(canvas.Start("StillLayer", error)) << error;
        room = BuildRoom();
        Resize(kWidth, kHeight);
    }
    void TearDown() override { SDL_SetRenderTarget(canvas.renderer, nullptr); }

    void Resize(int width, int height) {
        window.reset(SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
        SDL_SetRenderTarget(canvas.renderer, window.get());
        Screen::SetSize(width, height);
    }

    RenderTests::RenderTestCanvas canvas{kWidth, kHeight};
    Room room;
    TexturePtr window{nullptr, &SDL_DestroyTexture};
};

// Once the floor and the panel are cached, a change shows at once and in
// every frame after it, exactly as a renderer without a cache draws it.
TEST_P(StillLayerChanges, ShowInEveryFrameAsWithoutTheCache) {
    const ChangeCase& c = GetParam();
    for (int i = 0; i < Render::SteadyWidgets::Frames + 10; ++i) canvas.Draw();
    // The world's layer went to the texture, then again with the panel once it stayed.
    ASSERT_EQ(canvas.frame.LayerRedraws(), 2);
    canvas.Draw();
    ASSERT_EQ(canvas.frame.LayerRedraws(), 2) << "an unchanged frame is a copy of the cache";
    c.change(room);
    if (c.width != kWidth || c.height != kHeight) Resize(c.width, c.height);
    const std::vector<Uint32> expected = FreshPicture(*canvas.renderer);
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_TRUE(Picture(*canvas.renderer, canvas.frame) == expected) << "frame " << frame << " after the change";
    }
    if (c.hidesFigure) {
        EXPECT_FALSE(ShowsFigure(expected, c.width, *canvas.frame.View().Camera(), *c.hidesFigure));
        // The figure itself shows just above the table.
        EXPECT_TRUE(ShowsFigure(expected, c.width, *canvas.frame.View().Camera(), *c.hidesFigure + Vector3(0, 0.5f, 0.5f)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Frames, StillLayerChanges,
    ::testing::Values(
        ChangeCase{"FloorTakesAnotherColour",
                   [](Room& r) { r.floor->GetComponent<ShapeRenderer>()->color = Color(0.2f, 0.6f, 0.3f, 1.0f); }},
        ChangeCase{"EnvironmentsSwapFloors",
                   [](Room& r) {
                       r.floor->SetActive(false);
                       r.otherFloor->SetActive(true);
                   }},
        ChangeCase{"CameraMoves", [](Room& r) { r.camera->GetTransform().SetPosition({1.0f, 10.0f, -10.0f}); }},
        ChangeCase{"WindowIsResized", [](Room&) {}, 300, 500},
        ChangeCase{"PanelChangesColour", [](Room& r) { r.panel->color = Color(0.6f, 0.1f, 0.1f, 0.6f); }},
        // The cached panel would lie under the figure: it must stay on top.
        ChangeCase{"FigureWalksUnderThePanel",
                   [](Room& r) { r.figure->GetTransform().SetPosition({0.0f, 0.8f, -5.5f}); }},
        // The cached table would lie under the figure behind it: it must hide it.
        ChangeCase{"FigureWalksBehindTheTable",
                   [](Room& r) { r.figure->GetTransform().SetPosition({1.5f, 0.8f, 1.0f}); }, kWidth, kHeight,
                   Vector3(1.5f, 1.0f, 0.3f)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
