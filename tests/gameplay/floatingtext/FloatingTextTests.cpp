/*
 * Checks that floating numbers rise, fade and go back to a pool from which later numbers are
 * served. The fixture parses a small template, offers it through a fake assets provider, and
 * supplies a tilted camera for the texts to face. ShowText starts a number, and Frame then moves
 * time on in two steps: the engine's frame advances the motion and the system's Update collects
 * what has finished. Tests look at the views through the scene's root objects and at the pool
 * through its active and free counts.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/assets/IAssetsProvider.h"
#include "core/services/ScopedServiceLocator.h"
#include "engine/camera/Camera.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiComponents.h"
#include "gameplay/camera/ICameraSystem.h"
#include "gameplay/floatingtext/FloatingTextSystem.h"
#include "gameplay/floatingtext/FloatingTextView.h"
#include "support/TemplateAssets.h"
#include "tools/support/LogCapture.h"

namespace {

using TestSupport::TemplateAssets;

using Engine::Color;
using Engine::Vector3;
using Game::Systems::FloatingNumbers::FloatingTextParams;
using Game::Systems::FloatingNumbers::FloatingTextSystem;
using Game::Systems::FloatingNumbers::FloatingTextView;

class FixedCamera final : public Game::Systems::Cameras::ICameraSystem {
public:
    Engine::Camera* camera = nullptr;
    Engine::Camera* MainCamera() const override { return camera; }
};

class FloatingTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::ResetForTests();
        // The template below names its components by type, so both registrations come before the
        // parse.
        Engine::RegisterUiComponents();
        Game::Systems::FloatingNumbers::RegisterFloatingTextComponents();
        // The view's `text` field is bound to the Label component on the child object of the same
        // name.
        _template = Engine::TemplateBuilder::ParseTemplate(R"({"name": "FloatingText", "components": [
                {"type": "FloatingTextView", "text": {"ref": "Label", "component": "Label"}}],
                "children": [{"name": "Label", "components": [{"type": "Label"}]}]})",
                                                           "floating.json")
                            .root;
        ASSERT_NE(_template, nullptr);
        _assets.assets["Views.FloatingText"] = _template.get();

        Engine::SceneObject& cameraObject = Engine::SceneObject::Create("Main Camera");
        // The 50 degree tilt makes the camera's rotation and up direction differ from the world's,
        // so a text that ignored the camera would fail the first test.
        cameraObject.GetTransform().SetEulerAngles({50.0f, 0.0f, 0.0f});
        _camera.camera = &cameraObject.AddComponent<Engine::Camera>();
        _locator.Locator().Register<Game::Assets::IAssetsProvider>(&_assets);
        _locator.Locator().Register<Game::Systems::Cameras::ICameraSystem>(&_camera);
        _system = std::make_unique<FloatingTextSystem>();
    }

    // One game frame: the engine's frame, then the system's update.
    void Frame(float step = 0.25f) {
        // The loop takes the absolute time as well as the step, so both must grow together.
        _now += step;
        Engine::FrameLoop::RunFrame(step, _now);
        _system->Update();
    }
    static FloatingTextParams Params(Color color) {
        FloatingTextParams p;
        // The tests depend on these numbers: a rise of 2 units in 1 s, which is four frames of the
        // default 0.25 s.
        p.StartPoint = {1.0f, 0.5f, 2.0f};
        p.Length = 2.0f;
        p.Duration = 1.0f;
        p.Format = "-{0}";
        p.FontSize = 30.0f;
        p.Color = color;
        return p;
    }
    static std::vector<FloatingTextView*> Views() {
        std::vector<FloatingTextView*> views;
        // Inactive views are listed too, so the size tells how many views were ever made, not how
        // many are showing.
        for (Engine::SceneObject* root : Engine::SceneManager::ActiveScene().GetRootObjects()) {
            if (auto* view = root->GetComponent<FloatingTextView>()) views.push_back(view);
        }
        return views;
    }

    Game::Services::ScopedServiceLocator _locator;
    TemplateAssets _assets;
    FixedCamera _camera;
    std::unique_ptr<Engine::SceneObject> _template;
    std::unique_ptr<FloatingTextSystem> _system;
    double _now = 0.0;
};

TEST_F(FloatingTextTest, NumberRisesFacingTheCameraFadesOutAndReturnsAfterItsRise) {
    _system->ShowText(12.0f, Params(Color(1.0f, 0.0f, 0.0f, 0.8f)));
    const std::vector<FloatingTextView*> views = Views();
    ASSERT_EQ(views.size(), 1u);
    FloatingTextView& view = *views[0];
    Engine::Label& label = *view.text;
    EXPECT_EQ(label.Text(), "-12");
    EXPECT_FLOAT_EQ(label.fontSize, 30.0f);
    const Engine::Quaternion facing = _camera.camera->GetTransform().Rotation();
    EXPECT_NEAR(Engine::Quaternion::Angle(view.GetTransform().Rotation(), facing), 0.0f, 1e-3f);

    Frame();
    // The rise follows the camera's up direction, not the world's. With the 50 degree tilt only 2
    // * cos 50, about 1.29 units, is vertical, so the text ends at a height of about 1.79.
    const Vector3 end = Vector3{1.0f, 0.5f, 2.0f} + (facing * Vector3::Up()) * 2.0f;
    EXPECT_GT(label.GetColor().a, 0.0f);
    EXPECT_LT(Vector3::Distance(view.GetTransform().Position(), end), 2.0f);
    Frame();
    Frame();
    // Three frames are 0.75 s of the 1 s rise, so the view is still in use; the fourth completes
    // it.
    EXPECT_EQ(_system->ActiveCount(), 1u);
    Frame();
    // Its rise completed in this frame: it is back in the pool already.
    EXPECT_EQ(_system->ActiveCount(), 0u);
    EXPECT_EQ(_system->FreeCount(), 1u);
    EXPECT_FALSE(view.GetSceneObject().ActiveSelf());
    EXPECT_LT(Vector3::Distance(view.GetTransform().Position(), end), 1e-4f);
    // Only the alpha has faded, from 0.8 to 0; the red is kept until the view is used again.
    EXPECT_EQ(label.GetColor(), Color(1.0f, 0.0f, 0.0f, 0.0f));

    // Reused, it starts from the new colour with its full alpha.
    _system->ShowText(3.0f, Params(Color(0.0f, 1.0f, 0.0f, 1.0f)));
    // Still one view in the scene: the pooled one was taken, so `view` and `label` refer to the
    // text now showing.
    EXPECT_EQ(Views().size(), 1u);
    EXPECT_TRUE(view.GetSceneObject().ActiveSelf());
    EXPECT_EQ(label.GetColor(), Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(label.Text(), "-3");
    EXPECT_EQ(view.GetTransform().Position(), (Vector3{1.0f, 0.5f, 2.0f}));
}

TEST_F(FloatingTextTest, NumbersInFlightTogetherUseTheirOwnViewsThenTheLastFreedIsReused) {
    _system->ShowText(1.0f, Params(Color::White()));
    _system->ShowText(2.0f, Params(Color::White()));
    const std::vector<FloatingTextView*> views = Views();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(_system->ActiveCount(), 2u);
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(_system->FreeCount(), 2u);

    _system->ShowText(3.0f, Params(Color::White()));
    EXPECT_EQ(Views().size(), 2u);
    // The free list works as a stack: the view returned last, here the second, is handed out
    // first, and the other stays inactive.
    EXPECT_TRUE(views[1]->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(views[0]->GetSceneObject().ActiveSelf());
    EXPECT_EQ(views[1]->text->Text(), "-3");
}

TEST_F(FloatingTextTest, MissingTemplateShowsNothing) {
    // Removing the asset after the system was built shows that the template is looked up when a
    // text is needed. The failure leaves one log line and no half-made view in the scene or the
    // counts.
    _assets.assets.clear();
    ToolsTests::LogCapture log;
    _system->ShowText(1.0f, Params(Color::White()));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "[FloatingTextSystem] Can't make a floating text view");
    EXPECT_EQ(_system->ActiveCount(), 0u);
    EXPECT_TRUE(Views().empty());
}

}  // namespace
