/*
 * Builds progress bars from JSON templates and drives them, covering how a component's widget
 * references are filled in from data. One case works on a copy of the built tree and compares it
 * with the template. The other leaves a reference out and reads the resulting build errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/TemplateBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiComponents.h"
#include "ui/bindings/BindingComponents.h"
#include "ui/bindings/ProgressBarWithText.h"

namespace {

using testing::HasSubstr;

class BindingComponentsTest : public testing::Test {
protected:
    void SetUp() override {
        // Both registrations run before any parsing, since the JSON names components by type
        // string.
        Engine::RegisterUiComponents();
        Game::Ui::RegisterBindingComponents();
    }
};

TEST_F(BindingComponentsTest, ABarBuiltFromDataDrivesItsOwnWidgets) {
    auto built = Engine::TemplateBuilder::ParseTemplate(R"({
        "name": "Bar",
        "components": [{"type": "ProgressBarWithText", "image": {"ref": "Fill"}, "text": {"ref": "Value"}}],
        "children": [
            {"name": "Fill", "components": [{"type": "Image"}]},
            {"name": "Value", "components": [{"type": "Label"}]}
        ]
    })", "Bar.json");
    ASSERT_TRUE(built.Ok()) << testing::PrintToString(built.errors);

    // The references must follow the copy: 1 of 2 fills the copied image to 0.5, while the
    // template's own image stays at 1.0.
    auto copy = Engine::TemplateBuilder::Copy(*built.root);
    copy->GetComponent<Game::Ui::ProgressBarWithText>()->SetProgress(1, 2);
    copy->GetComponent<Game::Ui::ProgressBarWithText>()->SetText("half");

    EXPECT_FLOAT_EQ(copy->Find("Fill")->GetComponent<Engine::Image>()->FillAmount(), 0.5f);
    EXPECT_EQ(copy->Find("Value")->GetComponent<Engine::Label>()->Text(), "half");
    EXPECT_FLOAT_EQ(built.root->Find("Fill")->GetComponent<Engine::Image>()->FillAmount(), 1.0f);
}

TEST_F(BindingComponentsTest, ABarWithoutItsImageFailsTheBuild) {
    auto built = Engine::TemplateBuilder::ParseTemplate(R"({"name": "Bar", "components": [{"type": "ProgressBar"}]})",
                                                        "Bar.json");
    // A missing reference makes the build fail, and the error names component and field together.
    EXPECT_FALSE(built.Ok());
    EXPECT_THAT(testing::PrintToString(built.errors), HasSubstr("ProgressBar.image"));
}

}  // namespace
