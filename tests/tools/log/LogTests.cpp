/*
 * Checks how the logger turns a sender into a bracketed tag and, for some senders, adds a second
 * line saying where it is. The small types below stand for the kinds of sender: a plain struct, a
 * component, a data asset, and an engine object with a type derived from it. Tests log through
 * them and read the captured lines. Describers are registered in static state, so the fixture
 * clears them before and after a test.
 */
#include "tools/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/loop/FrameLoop.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tools/support/LogCapture.h"

namespace LogTestTypes {

struct Plain {};

class Mover : public Engine::Component {};

class RecipeBook : public Engine::Object {
public:
    explicit RecipeBook(std::string name) : Engine::Object(std::move(name)) {}
    // This answer is what earns the second line; Gadget is an Engine::Object too but gets none.
    bool IsAsset() const override { return true; }
};

class Gadget : public Engine::Object {
public:
    Gadget() : Engine::Object("gadget") {}
};
// Adds nothing but a further level of derivation, which the describer tests need.
class SmallGadget : public Gadget {};

}  // namespace LogTestTypes

namespace {

using Engine::LogLevel;
using Velto::Tools::Log::Log;
using namespace LogTestTypes;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::ResetForTests();
        Log::ResetDescribers();
    }
    void TearDown() override {
        Log::ResetDescribers();
        Engine::FrameLoop::ResetForTests();
    }

    // The framework builds a new fixture object for each test, so the indexes into Lines() start
    // at 0 again.
    ToolsTests::LogCapture _log;
};

TEST_F(LogTest, NameAndTypeFormsWriteOneTaggedLine) {
    Log::Info<Plain>("m");
    Log::Error("Cheats", "no such resource");
    Log::Warning(typeid(Mover), "slow");
    Log::Info(typeid(std::vector<int>), "x");

    ASSERT_EQ(_log.Lines().size(), 4u);
    EXPECT_EQ(_log.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(_log.Lines()[0].text, "[Plain] m");
    EXPECT_EQ(_log.Lines()[1].level, LogLevel::Error);
    EXPECT_EQ(_log.Lines()[1].text, "[Cheats] no such resource");
    EXPECT_EQ(_log.Lines()[2].level, LogLevel::Warning);
    EXPECT_EQ(_log.Lines()[2].text, "[Mover] slow");
    // Just the start is compared, since the rest of the template's name differs between standard
    // libraries.
    EXPECT_EQ(_log.Lines()[3].text.rfind("[vector<int", 0), 0u) << _log.Lines()[3].text;
}

TEST_F(LogTest, ComponentInASavedSceneAddsItsScenePath) {
    Engine::Scene saved("Main", "scenes/Main");
    Engine::SceneObject& canvas = Engine::SceneObject::Create("Canvas");
    // The inner Create runs first and puts Panel under Canvas; its result then becomes the parent
    // of Button.
    Engine::SceneObject& button = Engine::SceneObject::Create("Button", &Engine::SceneObject::Create("Panel", &canvas));
    Engine::Scene* built = canvas.GetScene();
    ASSERT_NE(built, nullptr);
    // Moves the root out of the scene it was created in and into the saved one. Its children go
    // with it, so the reference to button stays usable.
    saved.AddRoot(built->ReleaseRoot(canvas));
    const Mover& mover = button.AddComponent<Mover>();

    Log::Warning(&mover, "stuck");
    ASSERT_EQ(_log.Lines().size(), 1u);
    EXPECT_EQ(_log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(_log.Lines()[0].text, "[Mover] stuck\nat scenes/Main/Canvas/Panel/Button");
}

TEST_F(LogTest, ComponentInASceneBuiltInCodeHasNoLeadingSlash) {
    // This scene has no path, so the location must read "Root" and not "/Root".
    Engine::SceneManager::CreateScene("Code");
    const Mover& mover = Engine::SceneObject::Create("Root").AddComponent<Mover>();
    const Engine::Component* asBase = &mover;
    Log::Error(asBase, "m");
    ASSERT_EQ(_log.Lines().size(), 1u);
    EXPECT_EQ(_log.Lines()[0].text, "[Mover] m\nat Root") << "the run-time type names the sender";
}

TEST_F(LogTest, OnlyComponentsAndDataAssetsGetASecondLine) {
    const Plain plain;
    const RecipeBook book("Desserts");
    const Gadget gadget;
    Engine::SceneObject& object = Engine::SceneObject::Create("Node");
    // A null sender still has a static type, which supplies the tag; there is no object to take a
    // location from.
    const Plain* none = nullptr;

    Log::Info(&plain, "a");
    Log::Info(&book, "b");
    Log::Info(&gadget, "c");
    Log::Info(&object, "d");
    Log::Info(none, "e");

    ASSERT_EQ(_log.Lines().size(), 5u);
    EXPECT_EQ(_log.Lines()[0].text, "[Plain] a");
    EXPECT_EQ(_log.Lines()[1].text, "[RecipeBook] b\nat Desserts");
    EXPECT_EQ(_log.Lines()[2].text, "[Gadget] c");
    EXPECT_EQ(_log.Lines()[3].text, "[SceneObject] d");
    EXPECT_EQ(_log.Lines()[4].text, "[Plain] e");
}

TEST_F(LogTest, RegisteredDescriberMatchesStrictlyDerivedSendersOnly) {
    // The describer's text is appended as it stands, so it has to bring its own line break.
    Log::RegisterSenderDescriber<Gadget>([](const Gadget& g) { return "\nin " + g.Name(); });
    // A second describer for the same type is refused with an exception and does not replace the
    // first.
    EXPECT_THROW(Log::RegisterSenderDescriber<Gadget>([](const Gadget&) { return std::string(); }),
                 std::invalid_argument);

    const Gadget gadget;
    const SmallGadget small;
    // The describer is registered for Gadget itself, yet an exact Gadget gets no extra text;
    // SmallGadget, one level down, does.
    Log::Info(&gadget, "exact");
    Log::Info(&small, "derived");
    ASSERT_EQ(_log.Lines().size(), 2u);
    EXPECT_EQ(_log.Lines()[0].text, "[Gadget] exact");
    EXPECT_EQ(_log.Lines()[1].text, "[SmallGadget] derived\nin gadget");
}

TEST_F(LogTest, FailingDescriberReachesTheCaller) {
    // The return type is spelled out because a body that only throws would be deduced as void.
    Log::RegisterSenderDescriber<Gadget>([](const Gadget&) -> std::string { throw std::runtime_error("boom"); });
    const SmallGadget small;
    EXPECT_THROW(Log::Info(&small, "m"), std::runtime_error);
    // The describer fails before anything is written, so the message is lost as a whole and no tag
    // line appears without its location.
    EXPECT_TRUE(_log.Lines().empty());
}

}  // namespace
