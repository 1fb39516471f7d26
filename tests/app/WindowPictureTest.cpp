#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Picture.h"
#include "app/StageRunSupport.h"
#include "app/UiWidgets.h"
#include "app/WindowRun.h"
#include "core/services/SL.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Screen.h"
#include "engine/rendering/ShapeRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/boss/StageBossController.h"
#include "gameplay/boss/views/StageBossView.h"
#include "gameplay/dish/DishView.h"
#include "gameplay/guests/StageGuestController.h"
#include "gameplay/scene/ChefViewModel.h"
#include "gameplay/guests/StageGuestListModel.h"
#include "gameplay/stage/StageSystem.h"
#include "render/FigurePose.h"
#include "render/ShapePainter.h"
#include "render/WorldView.h"
#include "startup/GameLauncher.h"
#include "support/BinaryRun.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color;
using Engine::Vector3;
using Game::Data::StageGuestStateType;
using PictureTests::Rgb;

constexpr int kShadeSlack = 10;

bool Under(const Vector3& a, const Vector3& b, float reach) {
    return std::fabs(a.x - b.x) < reach && std::fabs(a.z - b.z) < reach;
}

// A screen box where a figure should show, with the colours of its solid
// parts and of the flat floor pieces under it (pixels of both kinds prove
// nothing, so they do not count).
struct FigureBox {
    std::string what;
    SDL_Rect box{};
    std::vector<Color> figure;
    std::vector<Color> floor;
};

// A box from `ground` to `height` metres up, `halfWidth` to each side, with
// the colours of the flat pieces (floors, rugs, table tops) it stands on.
FigureBox BoxAt(const std::string& what, const Render::WorldView& view, const Vector3& ground, float height,
                float halfWidth) {
    FigureBox f;
    f.what = what;
    const SDL_FPoint feet = view.ToScreen(ground);
    const SDL_FPoint top = view.ToScreen(ground + Vector3(0.0f, height, 0.0f));
    const int half = static_cast<int>(halfWidth * view.PixelsPerUnit());
    f.box = SDL_Rect{static_cast<int>(feet.x) - half, static_cast<int>(top.y), 2 * half,
                     static_cast<int>(feet.y - top.y)};
    for (const Engine::ShapeRenderer* shape : Engine::ShapeRenderer::Active()) {
        const Render::ShapeFrame frame = Render::ShapeFrame::Of(*shape);
        const Vector3 e = frame.Extents();
        const bool below = frame.center.y + e.y <= ground.y + 0.02f;
        if (e.y < 0.1f && below && std::fabs(ground.x - frame.center.x) <= e.x &&
            std::fabs(ground.z - frame.center.z) <= e.z && Render::FigurePose::For(shape->GetSceneObject()).identity) {
            f.floor.push_back(shape->color);
        }
    }
    return f;
}

// The figure the scene poses at `ground`: the shapes under an animator standing there.
FigureBox FigureAt(const std::string& what, const Render::WorldView& view, const Vector3& ground, float height,
                   float halfWidth) {
    FigureBox f = BoxAt(what, view, ground, height, halfWidth);
    for (const Engine::ShapeRenderer* shape : Engine::ShapeRenderer::Active()) {
        const Render::Pose pose = Render::FigurePose::For(shape->GetSceneObject());
        if (!pose.identity && Under(pose.ground, ground, 0.05f) && shape->color.a > 0.9f) f.figure.push_back(shape->color);
    }
    return f;
}

// Every dish in the scene, with the colours of its parts.
std::vector<FigureBox> Dishes(const Render::WorldView& view) {
    std::vector<const Engine::SceneObject*> roots;
    for (const Engine::ShapeRenderer* shape : Engine::ShapeRenderer::Active()) {
        const Engine::SceneObject* o = &shape->GetSceneObject();
        while (o != nullptr && o->GetComponent<Game::Dish::DishView>() == nullptr) o = o->Parent();
        if (o != nullptr && std::find(roots.begin(), roots.end(), o) == roots.end()) roots.push_back(o);
    }
    std::vector<FigureBox> dishes;
    for (const Engine::SceneObject* root : roots) {
        FigureBox f = BoxAt("dish", view, root->GetTransform().Position(), 0.2f, 0.15f);
        std::vector<Engine::ShapeRenderer*> parts;
        root->GetComponentsInChildren(parts);
        for (const Engine::ShapeRenderer* part : parts) f.figure.push_back(part->color);
        dishes.push_back(f);
    }
    return dishes;
}

// Pixels in the box that show one of the figure's colours and none of the floor's.
int FigurePixels(const SDL_Surface& shot, const FigureBox& f) {
    int count = 0;
    for (int y = f.box.y; y < f.box.y + f.box.h; ++y) {
        for (int x = f.box.x; x < f.box.x + f.box.w; ++x) {
            const Rgb p = PictureTests::At(shot, x, y);
            const auto shadeOf = [&](const Color& c) { return PictureTests::IsShadeOf(p, c, kShadeSlack); };
            if (std::any_of(f.figure.begin(), f.figure.end(), shadeOf) &&
                std::none_of(f.floor.begin(), f.floor.end(), shadeOf)) {
                ++count;
            }
        }
    }
    return count;
}

// A screen widget's rectangle in window pixels with its colour: a label's
// text colour, or a filled image's colour and fill.
struct WidgetBox {
    std::string what;
    SDL_Rect box{};
    Rgb colour;
    float fill = 1.0f;
};

WidgetBox WidgetAt(const std::string& path) {
    WidgetBox w;
    w.what = path;
    const auto found = App::UiWidgets::Find(path);
    if (found.empty()) return w;
    const Engine::Rect r = found.front()->GetComponent<Engine::RectTransform>()->ScreenRect();
    w.box = SDL_Rect{static_cast<int>(r.x), Engine::Screen::Height() - static_cast<int>(r.y + r.height),
                     static_cast<int>(r.width), static_cast<int>(r.height)};
    if (const auto* label = found.front()->GetComponent<Engine::Label>()) w.colour = PictureTests::ToRgb(label->color);
    if (const auto* image = found.front()->GetComponent<Engine::Image>()) {
        w.colour = PictureTests::ToRgb(image->color);
        w.fill = image->FillAmount();
    }
    return w;
}

// The colour of a filled bar at a quarter of its filled part, near its top
// edge (clear of a value written across its middle).
Rgb FilledPart(const SDL_Surface& shot, const WidgetBox& bar) {
    return PictureTests::At(shot, bar.box.x + static_cast<int>(static_cast<float>(bar.box.w) * bar.fill * 0.25f),
                            bar.box.y + bar.box.h / 5);
}

int PixelsNear(const SDL_Surface& shot, const SDL_Rect& box, const Rgb& colour, int slack) {
    int count = 0;
    for (int y = box.y; y < box.y + box.h; ++y) {
        for (int x = box.x; x < box.x + box.w; ++x) count += PictureTests::Near(PictureTests::At(shot, x, y), colour, slack);
    }
    return count;
}

// A guest's hunger bar: the filled share and the window pixels of the bar's
// middle row at the middle of its filled and of its empty part.
struct HungerBar {
    float fill = 0.0f;
    SDL_Point filledPart{};
    SDL_Point emptyPart{};
    Rgb fillColour;
};

bool FindHungerBar(const Render::WorldView& view, const Vector3& guest, HungerBar& bar) {
    for (const Engine::Canvas* canvas : Engine::Canvas::Active()) {
        const Engine::SceneObject* owner = canvas->GetSceneObject().Parent();
        if (canvas->renderMode != Engine::CanvasRenderMode::WorldSpace || owner == nullptr ||
            !Under(owner->GetTransform().Position(), guest, 0.01f)) {
            continue;
        }
        std::vector<Engine::Image*> images;
        canvas->GetSceneObject().GetComponentsInChildren(images);
        for (const Engine::Image* image : images) {
            if (image->type != Engine::ImageType::Filled) continue;
            const auto* rect = image->GetComponent<Engine::RectTransform>();
            const float scale = view.PixelsPerUnit() * owner->GetTransform().LossyScale().x;
            const float width = rect->sizeDelta.x * scale;
            const SDL_FPoint centre = view.ToScreen(canvas->GetTransform().Position());
            const float left = centre.x - width * 0.5f;
            bar.fill = image->FillAmount();
            bar.fillColour = PictureTests::ToRgb(image->color);
            bar.filledPart = SDL_Point{static_cast<int>(left + width * bar.fill * 0.5f), static_cast<int>(centre.y)};
            bar.emptyPart = SDL_Point{static_cast<int>(left + width * (1.0f + bar.fill) * 0.5f), static_cast<int>(centre.y)};
            return true;
        }
    }
    return false;
}

// Where the chef's model says it stands: the view model on the chef's object.
bool ChefPosition(Vector3& position) {
    for (const Engine::ShapeRenderer* shape : Engine::ShapeRenderer::Active()) {
        for (const Engine::SceneObject* o = &shape->GetSceneObject(); o != nullptr; o = o->Parent()) {
            if (const auto* chef = o->GetComponent<Game::Systems::Chef::ChefViewModel>()) {
                position = chef->Position;
                return true;
            }
        }
    }
    return false;
}

Game::Systems::Stage::StageSystem& Stage() {
    return dynamic_cast<Game::Systems::Stage::StageSystem&>(
        Game::Services::SL::Resolve<Game::Systems::Stage::IStageSystem>());
}

// The window's own screenshot of a seeded run at one moment, with what the
// models and the scene said in the frame that was drawn.
class WindowPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::GameLauncher::ResetForTests();
        dir = TestSupport::MakeTempDir("bistro-picture");
    }
    void TearDown() override { Game::GameLauncher::ResetForTests(); }

    // `atShot` runs at the end of the frame the screenshot shows.
    PictureTests::SurfacePtr Shoot(double shotAt, std::vector<std::string> extra,
                                   const std::function<void(const Render::WorldView&)>& atShot) {
        const std::string shot = dir + "/shot.png";
        bool seen = false;
        const int token = Engine::FrameLoop::AddHandler(Engine::FramePhase::EndOfFrame, [&] {
            if (seen || !fs::exists(shot)) return;
            seen = true;
            Render::WorldView view;
            if (view.Begin(Engine::Screen::Width(), Engine::Screen::Height())) atShot(view);
        });
        extra.insert(extra.end(), {"--seconds", std::to_string(shotAt + 0.5), "--shot-at", std::to_string(shotAt),
                                   "--screenshot", shot});
        const int status = WindowRunTests::RunWindowProgram(extra, dir + "/data", [](int) {});
        Engine::FrameLoop::RemoveHandler(token);
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(seen);
        return PictureTests::LoadRgba(shot);
    }

    std::string dir;
};

// Twenty seconds in, guests walk, sit and eat, the chef cooks and the HUD counts.
TEST_F(WindowPictureTest, GuestsAndTheChefStandWhereTheModelsSayWithDishesHungerBarsAndHud) {
    std::vector<FigureBox> guests;
    std::vector<HungerBar> bars;
    std::vector<FigureBox> dishes;
    FigureBox chef;
    WidgetBox soft;
    WidgetBox stage;
    const auto shot = Shoot(20.0, {}, [&](const Render::WorldView& view) {
        Vector3 position;
        if (ChefPosition(position)) chef = FigureAt("chef", view, position, 2.2f, 0.3f);
        for (const auto& guest : Stage().GuestsController().ListModel().Guests) {
            const std::string what = std::string(Game::Data::ToString(guest->StateType)) + " guest";
            guests.push_back(FigureAt(what, view, guest->Position, 1.5f, 0.3f));
            HungerBar bar;
            // Seated guests between bites wait for the next dish; the bar stays.
            const bool seated = guest->StateType == StageGuestStateType::EatingDish ||
                                guest->StateType == StageGuestStateType::WaitingDish;
            if (seated && guest->Health <= 0.99f * static_cast<float>(guest->MaxHealth)) {
                ASSERT_TRUE(FindHungerBar(view, guest->Position, bar)) << what << " has no hunger bar";
                EXPECT_NEAR(bar.fill, 1.0f - guest->Health / static_cast<float>(guest->MaxHealth), 1e-4f);
                bars.push_back(bar);
            }
        }
        dishes = Dishes(view);
        soft = WidgetAt("Resources/Soft/Value");
        stage = WidgetAt("StageLabel");
    });
    ASSERT_TRUE(shot);
    ASSERT_FALSE(guests.empty());
    for (const FigureBox& guest : guests) {
        ASSERT_FALSE(guest.figure.empty()) << guest.what << " has no figure";
        // A quarter of the box: a body, not stray pixels of the same hue.
        EXPECT_GT(FigurePixels(*shot, guest), guest.box.w * guest.box.h / 4) << guest.what;
    }
    // The chef's body parts sit on its skeleton's bones; its coat is white.
    ASSERT_FALSE(chef.figure.empty()) << "no chef in the scene";
    EXPECT_GT(FigurePixels(*shot, chef), chef.box.w * chef.box.h / 4) << chef.what;
    FigureBox coat = chef;
    coat.figure = {Color(0.98f, 0.98f, 0.98f, 1.0f)};
    EXPECT_GT(FigurePixels(*shot, coat), chef.box.w * chef.box.h / 8) << "the chef's white coat";
    ASSERT_FALSE(dishes.empty());
    for (const FigureBox& dish : dishes) {
        EXPECT_GT(FigurePixels(*shot, dish), dish.box.w * dish.box.h / 4) << dish.what;
    }
    ASSERT_FALSE(bars.empty()) << "no guest had started eating";
    for (const HungerBar& bar : bars) {
        const Rgb filled = PictureTests::At(*shot, bar.filledPart.x, bar.filledPart.y);
        const Rgb empty = PictureTests::At(*shot, bar.emptyPart.x, bar.emptyPart.y);
        if (bar.fill > 0.05f) {
            EXPECT_TRUE(PictureTests::Near(filled, bar.fillColour, 12)) << "fill " << bar.fill;
        }
        if (bar.fill < 0.95f) {
            EXPECT_LT(std::max({empty.r, empty.g, empty.b}), 90) << "fill " << bar.fill;
        }
    }
    for (const WidgetBox& text : {soft, stage}) {
        ASSERT_GT(text.box.w, 0) << text.what;
        EXPECT_GT(PixelsNear(*shot, text.box, text.colour, 40), 20) << text.what;
    }
}

// The boss of a running fight, where its view stands.
bool BossPosition(Vector3& position) {
    for (const Engine::ShapeRenderer* shape : Engine::ShapeRenderer::Active()) {
        for (const Engine::SceneObject* o = &shape->GetSceneObject(); o != nullptr; o = o->Parent()) {
            if (o->GetComponent<Game::Systems::Stage::Boss::StageBossView>() != nullptr) {
                position = o->GetTransform().Position();
                return true;
            }
        }
    }
    return false;
}

// One short wave, then the boss, who keeps the first dish it takes: the
// dish stays at its mouth while the kitchen fills its table.
TEST_F(WindowPictureTest, TheBossIsDrawnBehindItsTableWithItsDishesHealthAndTime) {
    const std::string config =
        StageRunTests::PatchedConfig(dir, StageRunTests::ShortStages({{"StageBossConfig.json", -1, "eatingCooldown", 1000.0}}));
    FigureBox boss;
    FigureBox cloth;
    std::vector<FigureBox> dishes;
    std::vector<WidgetBox> bars;
    std::vector<WidgetBox> texts;
    bool fighting = false;
    const auto shot = Shoot(20.0, {"--config", config}, [&](const Render::WorldView& view) {
        fighting = Stage().StageState() == Game::StageState::BossFight;
        Vector3 position;
        if (BossPosition(position)) boss = FigureAt("boss", view, position, 2.4f, 0.8f);
        dishes = Dishes(view);
        for (const Engine::ShapeRenderer* shape : Engine::ShapeRenderer::Active()) {
            const Engine::SceneObject* parent = shape->GetSceneObject().Parent();
            if (shape->GetSceneObject().Name() != "Cloth" || parent == nullptr || parent->Name() != "Boss Table") continue;
            const SDL_FPoint c = view.ToScreen(shape->GetTransform().Position());
            cloth.what = "the boss table's cloth";
            cloth.box = SDL_Rect{static_cast<int>(c.x) - 5, static_cast<int>(c.y) - 5, 10, 10};
            cloth.figure = {shape->color};
        }
        bars = {WidgetAt("BossHealth/Fill"), WidgetAt("BossTime/Fill")};
        texts = {WidgetAt("BossHealth/Value"), WidgetAt("BossTime/Value")};
    });
    ASSERT_TRUE(shot);
    ASSERT_TRUE(fighting);
    ASSERT_FALSE(boss.figure.empty()) << "no boss in the scene";
    EXPECT_GT(FigurePixels(*shot, boss), boss.box.w * boss.box.h / 4) << boss.what;
    EXPECT_GT(FigurePixels(*shot, cloth), 80) << cloth.what;
    // The one it eats and those waiting on the table.
    ASSERT_GE(dishes.size(), 2u);
    for (const FigureBox& dish : dishes) EXPECT_GT(FigurePixels(*shot, dish), dish.box.w * dish.box.h / 4) << dish.what;
    for (const WidgetBox& bar : bars) {
        ASSERT_GT(bar.box.w, 0) << bar.what;
        ASSERT_GT(bar.fill, 0.2f) << bar.what;
        EXPECT_TRUE(PictureTests::Near(FilledPart(*shot, bar), bar.colour, 12)) << bar.what;
    }
    for (const WidgetBox& text : texts) {
        ASSERT_GT(text.box.w, 0) << text.what;
        EXPECT_GT(PixelsNear(*shot, text.box, text.colour, 40), 20) << text.what;
    }
}

}  // namespace
