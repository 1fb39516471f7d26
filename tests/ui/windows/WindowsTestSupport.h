/*
 * Supplies the windows, controllers and fixture for tests of the windows manager. The fixture
 * registers the test components, parses a JSON container into a template and instantiates the
 * manager from it. Windows write their setups to a shared call list, while a debug sink copies log
 * lines into the fixture. Registration has to come before parsing, and the static state touched
 * here is reset between tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/platform/Debug.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiComponents.h"
#include "ui/windows/AdditionalWindowTemplates.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowsComponents.h"
#include "ui/windows/WindowsManager.h"

namespace WindowsTests {

using namespace Velto::Windows;

struct TextSetup : WindowSetup {
    std::string text;
};

// A function-local static in an inline function gives one list to all files that include this
// header. It outlives a single test, so SetUp empties it.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records Setup and ReSetup with the window's object name and the setup's text.
class RecordingWindow : public Window<TextSetup> {
public:
    // The object name comes from the template, so the entries read like "Alpha Setup one".
    void Setup(const TextSetup& setup) override { Calls().push_back(ObjectName() + " Setup " + setup.text); }
    void ReSetup(const TextSetup& setup) override { Calls().push_back(ObjectName() + " ReSetup " + setup.text); }
};
// The bodies are empty because the manager looks windows up by type, so each one needs a class of
// its own.
class Alpha final : public RecordingWindow {};
class Beta final : public RecordingWindow {};
class Gamma final : public RecordingWindow {};
// Stands for windows opened without setup data; it records a fixed text since there is nothing to
// print.
class Plain final : public Window<WindowSetup::Empty> {
public:
    void Setup(const WindowSetup::Empty&) override { Calls().push_back("Plain Setup"); }
};

// Completes its animations at once, like the base controller.
class InstantController final : public WindowController {};

// Finishes closing only when told, so the Closing state can be seen.
class HeldController final : public WindowController {
public:
    void FinishClose() {
        // The callback is moved into a local before it runs, so the call does not depend on the
        // member while the window is being closed. With no close pending, nothing happens.
        if (auto done = std::move(_pendingClose)) done();
    }

protected:
    // Keeping the callback instead of calling it is what holds the window in Closing.
    void AnimateClose(Callback completeCallback) override { _pendingClose = std::move(completeCallback); }

private:
    Callback _pendingClose;
};

inline void RegisterTestWindows() {
    using Engine::ComponentRegistry;
    using Engine::FieldReader;
    Engine::RegisterUiComponents();
    RegisterWindowsComponents();
    // Taking the base class lets one reader serve the three window types that have an importance.
    const auto importance = [](BaseWindow& w, const FieldReader& f) { f.Read("importance", w.importance); };
    // The reader is captured by value because it is a local here, and templates are parsed after
    // this function has returned.
    ComponentRegistry::Register<Alpha>("TestAlpha", [=](Alpha& w, const FieldReader& f) { importance(w, f); });
    ComponentRegistry::Register<Beta>("TestBeta", [=](Beta& w, const FieldReader& f) { importance(w, f); });
    ComponentRegistry::Register<Gamma>("TestGamma", [=](Gamma& w, const FieldReader& f) { importance(w, f); });
    ComponentRegistry::Register<Plain>("TestPlain");
    ComponentRegistry::Register<InstantController>("TestInstantController");
    ComponentRegistry::Register<HeldController>("TestHeldController");
}

// A windows container with Alpha (importance 1), Beta (5, held close),
// Gamma (3) and Plain templates, copied into the scene as the game does.
class WindowsManagerFixture : public testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::ResetForTests();
        RegisterTestWindows();
        Calls().clear();
        // The sink writes into this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        _sink = Engine::Debug::AddSink([this](Engine::LogLevel, std::string_view line) { log.emplace_back(line); });
        Engine::Debug::SetConsoleEnabled(false);
        auto built = Engine::TemplateBuilder::ParseTemplate(ContainerJson(), "WindowsContainer.json");
        // On failure this leaves SetUp early with the manager still null. GoogleTest then skips
        // the test body but still runs TearDown.
        ASSERT_TRUE(built.Ok()) << testing::PrintToString(built.errors);
        _template = std::move(built.root);
        // Tests work on the instantiated copy; the template tree remains owned by the fixture.
        manager = &Engine::Instantiate(*_template->GetComponent<WindowsManager>());
        // Drops what parsing and instantiating logged, so line indexes and counts cover the test's
        // own actions.
        log.clear();
    }

    void TearDown() override {
        // A static hook would otherwise carry over from one test into the next.
        WindowsManager::CustomWindowInstantiator = nullptr;
        Engine::FrameLoop::ResetForTests();
        Engine::SceneManager::Reset();
        // Removed after the resets, so lines logged during them still reach a live log.
        Engine::Debug::RemoveSink(_sink);
        Engine::Debug::SetConsoleEnabled(true);
    }

    static TextSetup Text(std::string text) {
        TextSetup setup;
        setup.text = std::move(text);
        return setup;
    }

    template <class TWindow>
    int SortingOrderOf() const {
        const BaseWindow* window = manager->GetCurrentWindow(typeid(TWindow));
        // Orders start at 0, so -1 cannot be mistaken for an open window's order.
        return window != nullptr ? window->Controller()->Canvas()->sortingOrder : -1;
    }

    // Index of the first log line containing `text`; -1 when none.
    long Line(const std::string& text) const {
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i].find(text) != std::string::npos) return static_cast<long>(i);
        }
        return -1;
    }
    long Count(const std::string& text) const {
        long count = 0;
        // Counts matching lines, not matches: a line holding the text twice adds 1.
        for (const std::string& line : log) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    // The Templates node is inactive, so the windows under it stay inactive as patterns to copy
    // from. The references are paths from the container, so renaming a node means changing its
    // path too. Object names also matter, because the recorded calls contain them.
    static std::string ContainerJson() {
        return R"({
            "name": "Container",
            "components": [
                {"type": "Canvas", "sortingLayer": 1},
                {"type": "RectTransform"},
                {"type": "WindowsManager", "windowTemplates": [
                    {"ref": "Templates/Alpha"}, {"ref": "Templates/Beta"},
                    {"ref": "Templates/Gamma"}, {"ref": "Templates/Plain"}]}
            ],
            "children": [{"name": "Templates", "active": false, "children": [
                {"name": "Alpha", "components": [{"type": "Canvas"}, {"type": "RectTransform"},
                    {"type": "TestAlpha", "importance": 1}, {"type": "TestInstantController"}]},
                {"name": "Beta", "components": [{"type": "Canvas"}, {"type": "RectTransform"},
                    {"type": "TestBeta", "importance": 5}, {"type": "TestHeldController"}]},
                {"name": "Gamma", "components": [{"type": "Canvas"}, {"type": "RectTransform"},
                    {"type": "TestGamma", "importance": 3}, {"type": "TestInstantController"}]},
                {"name": "Plain", "components": [{"type": "Canvas"}, {"type": "RectTransform"},
                    {"type": "TestPlain"}, {"type": "TestInstantController"}]}
            ]}]
        })";
    }

    WindowsManager* manager = nullptr;
    std::vector<std::string> log;

private:
    // Owns the parsed tree for the whole test; the manager pointer above refers to the scene's
    // copy and owns nothing.
    std::unique_ptr<Engine::SceneObject> _template;
    int _sink = 0;
};

}  // namespace WindowsTests
