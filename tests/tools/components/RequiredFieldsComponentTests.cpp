/*
 * Checks how a component reports required fields left unset. Door declares its fields, Validate
 * logs and counts the missing ones, and ValidateAll adds up those counts over an object tree. The
 * tests compare the returned counts with the captured log lines, one for each missing field.
 */
#include "tools/components/RequiredFieldsComponent.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "tools/support/LogCapture.h"

namespace RequiredFieldsTestTypes {

// Covers a handle, a string and a raw pointer; an empty string counts as not set, just like an
// empty handle.
class Door : public Velto::Tools::RequiredFieldsComponent {
public:
    Engine::Handle<Engine::SceneObject> visualParent;
    std::string title;
    Engine::SceneObject* optionalIcon = nullptr;

protected:
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override {
        fields.Add("visualParent", visualParent);
        fields.Add("title", title);
        // The extra tag exempts this field, so its null value is neither counted nor logged.
        fields.Add("optionalIcon", optionalIcon, Velto::Tools::NotRequiredField{});
    }
};

}  // namespace RequiredFieldsTestTypes

namespace {

using RequiredFieldsTestTypes::Door;
using Velto::Tools::RequiredFieldsComponent;

class RequiredFieldsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::FrameLoop::ResetForTests(); }
    void TearDown() override { Engine::FrameLoop::ResetForTests(); }
};

TEST_F(RequiredFieldsTest, ReportsEachUnsetRequiredField) {
    Engine::SceneObject& room = Engine::SceneObject::Create("Room");
    // Made as a child of Room, which is where the path Room/Door in the expected message comes
    // from.
    Door& door = Engine::SceneObject::Create("Door", &room).AddComponent<Door>();
    ToolsTests::LogCapture log;

    EXPECT_EQ(door.Validate(), 2);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text,
              "[Door] Field <b>visualParent</b> not set in component <b>Door</b> with hierarchy <b>Room/Door</b>"
              "\nat Room/Door");
    // Searching backwards from position 0 can match only at the start, so this is a test of the
    // prefix.
    EXPECT_EQ(log.Lines()[1].text.rfind("[Door] Field <b>title</b> not set", 0), 0u);

    door.visualParent = room.GetHandle();
    door.title = "Exit";
    // optionalIcon is still null here, yet the count is zero. The log must stay at the two lines
    // from the first call.
    EXPECT_EQ(door.Validate(), 0);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(RequiredFieldsTest, ValidateAllWalksTheWholeTreeIncludingInactiveObjects) {
    Engine::SceneObject& root = Engine::SceneObject::Create("Root");
    // With its title set, this door lacks only visualParent. The one under Hidden lacks both
    // fields, which makes 1 + 2 = 3.
    root.AddComponent<Door>().title = "front";
    Engine::SceneObject& hidden = Engine::SceneObject::Create("Hidden", &root);
    // Switched off before the second door is added below it, so that door is never active in the
    // hierarchy and must still be counted.
    hidden.SetActive(false);
    Engine::SceneObject::Create("Back", &hidden).AddComponent<Door>();
    ToolsTests::LogCapture log;

    EXPECT_EQ(RequiredFieldsComponent::ValidateAll(root), 3);
    EXPECT_EQ(log.Lines().size(), 3u);
}

}  // namespace
