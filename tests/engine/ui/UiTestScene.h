/*
 * Gives UI tests a reset engine and short helpers to build canvases, widgets and buttons and to
 * tap on them. The engine state is static, so a UiTestScene holds no data: its lifetime marks the
 * span of a test, with a reset at both ends. Create it before any scene object and before changing
 * the screen size, then queue input and call Frame to have it handled.
 */
#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace EngineTests {

// A clean frame loop, input and a 1000 x 1000 screen for each UI test.
class UiTestScene {
public:
    UiTestScene() { Reset(); }
    ~UiTestScene() { Reset(); }
    // A copy would reset the engine when destroyed, in the middle of the test that still uses it.
    UiTestScene(const UiTestScene&) = delete;
    UiTestScene& operator=(const UiTestScene&) = delete;

    static void Frame() { Engine::FrameLoop::RunFrame(0.016f, 0.0); }

    static Engine::SceneObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        Engine::SceneObject& root = Engine::SceneObject::Create(name);
        root.AddComponent<Engine::RectTransform>();
        root.AddComponent<Engine::Canvas>().sortingOrder = sortingOrder;
        return root;
    }

    // A rectangle of the given centre and size (screen pixels on a plain canvas).
    static Engine::SceneObject& MakeWidget(Engine::SceneObject& parent, const std::string& name, float x, float y,
                                           float w, float h) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name, &parent);
        auto& rect = object.AddComponent<Engine::RectTransform>();
        // With both anchors on the parent's lower-left corner, the position counts from there and
        // sizeDelta is the full size. A widget at (500, 500) of 200 x 100 covers x 400 to 600 and
        // y 450 to 550.
        rect.anchorMin = rect.anchorMax = Engine::Vector2(0.0f, 0.0f);
        rect.anchoredPosition = Engine::Vector2(x, y);
        rect.sizeDelta = Engine::Vector2(w, h);
        return object;
    }

    static Engine::Button& MakeButton(Engine::SceneObject& parent, const std::string& name, int& clicks, float x = 500,
                                      float y = 500, float w = 200, float h = 100) {
        Engine::SceneObject& object = MakeWidget(parent, name, x, y, w, h);
        object.AddComponent<Engine::Image>();
        auto& button = object.AddComponent<Engine::Button>();
        // The listener holds a reference to the caller's counter, so the counter must outlive any
        // click on this button.
        button.OnClick().AddListener([&clicks] { ++clicks; });
        return button;
    }

    // Queues press and release together, so the whole click is handled within one frame.
    static void Tap(float x, float y, int pointerId = 0) {
        Engine::Input::QueuePointerDown(x, y, pointerId);
        Engine::Input::QueuePointerUp(x, y, pointerId);
        Frame();
    }

private:
    static void Reset() {
        Engine::FrameLoop::ResetForTests();
        Engine::Input::ResetForTests();
        Engine::EventSystem::ResetForTests();
        Engine::Screen::SetSize(1000, 1000);
    }
};

}  // namespace EngineTests
