/*
 * Drives the input field, dropdown and slider mostly as a user would, through queued taps, drags,
 * text and keys, and checks their values and the events they raise. Each test resets the engine
 * with a UiTestScene, places widgets at known pixels and collects callbacks in local vectors. The
 * size of those vectors matters as much as their content, since it shows that an unchanged value
 * raises no event.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTestScene.h"

namespace {

using namespace Engine;
using EngineTests::UiTestScene;

TEST(InputField, IntegerContentTakesDigitsAndOneLeadingMinus) {
    // Refused characters are dropped one by one and the rest is kept, so "4-2" becomes "42" and
    // "1.5" becomes "15". The last input is a two-byte UTF-8 letter before a 9; its literal is
    // split because the 9 would otherwise be read as part of the hex escape.
    const std::pair<const char*, const char*> cases[] = {
        {"500", "500"}, {"-42", "-42"}, {"4-2", "42"}, {"--1", "-1"}, {"12a3", "123"},
        {"1.5", "15"},  {" 7 ", "7"},   {"", ""},      {"-", "-"},    {"\xC3\xA9" "9", "9"},
    };
    UiTestScene scene;
    InputField& field = SceneObject::Create("Field").AddComponent<InputField>();
    field.contentType = InputContentType::IntegerNumber;
    for (const auto& [typed, kept] : cases) {
        // Type adds to the text already there, and a minus is accepted only at the start, so
        // leftovers from the previous row would change the result.
        field.SetText("");
        field.Type(typed);
        EXPECT_EQ(field.Text(), kept) << typed;
        field.SetText(typed);
        EXPECT_EQ(field.Text(), kept) << typed;
    }
    // A minus typed after digits is refused; backspace removes the last character.
    field.SetText("12");
    field.Type("-");
    field.Backspace();
    EXPECT_EQ(field.Text(), "1");
}

TEST(InputField, FocusedFieldTakesTypedTextAndEndsEditOnEnter) {
    UiTestScene scene;
    SceneObject& canvas = UiTestScene::MakeCanvas("Canvas");
    SceneObject& object = UiTestScene::MakeWidget(canvas, "Field", 500, 500, 300, 80);
    object.AddComponent<Image>();
    auto& field = object.AddComponent<InputField>();
    field.contentType = InputContentType::IntegerNumber;
    auto& shown = SceneObject::Create("Text", &object).AddComponent<Label>();
    field.textComponent = &shown;
    std::vector<std::string> ended;
    field.OnEndEdit().AddListener([&](const std::string& text) { ended.push_back(text); });

    Input::QueueText("12");  // not focused yet: ignored
    UiTestScene::Frame();
    UiTestScene::Tap(500, 500);
    EXPECT_TRUE(field.IsFocused());
    Input::QueueText("3x4");
    UiTestScene::Frame();
    // Text typed before the focus is dropped and not saved up, otherwise this would read "1234".
    // The x is filtered out as in direct typing.
    EXPECT_EQ(field.Text(), "34");
    EXPECT_EQ(shown.Text(), "34");
    Input::QueueKeyDown(Key::Enter);
    UiTestScene::Frame();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"34"});

    // Pressing elsewhere also ends an edit.
    UiTestScene::Tap(500, 500);
    // The field covers x 350 to 650 and y 460 to 540, so this press lands outside it. The edit
    // ends although the text did not change, which makes it the second entry.
    UiTestScene::Tap(50, 50);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended.size(), 2u);
}

TEST(Dropdown, ClickOpensTheListAndAnOptionClickSelectsIt) {
    UiTestScene scene;
    SceneObject& canvas = UiTestScene::MakeCanvas("Canvas");
    SceneObject& object = UiTestScene::MakeWidget(canvas, "Dropdown", 500, 800, 400, 100);
    object.AddComponent<Image>();
    auto& dropdown = object.AddComponent<Dropdown>();
    dropdown.itemHeight = 100;
    auto& caption = SceneObject::Create("Caption", &object).AddComponent<Label>();
    dropdown.captionText = &caption;
    dropdown.AddOptions({"Soft", "Hard", "Experience"});
    dropdown.RefreshShownValue();
    std::vector<int> changes;
    dropdown.OnValueChanged().AddListener([&](int value) { changes.push_back(value); });
    // A button behind the open list must not get the click meant for an option.
    int behind = 0;
    UiTestScene::MakeButton(canvas, "Behind", behind, 500, 500, 400, 100);

    UiTestScene::Tap(500, 800);
    ASSERT_TRUE(dropdown.IsExpanded());
    // The widget's lower edge is at y 750, so the rows cover 650 to 750, 550 to 650 and 450 to
    // 550. A tap at y 500 hits index 2, exactly where the other button lies.
    UiTestScene::Tap(500, 500);  // third row: rows start under the widget, 100 px each
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(caption.Text(), "Experience");
    EXPECT_EQ(changes, std::vector<int>{2});
    EXPECT_EQ(behind, 0);

    UiTestScene::Tap(500, 800);
    UiTestScene::Tap(50, 50);  // outside: closes without a change
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(changes.size(), 1u);
    // With the list closed, the same point now reaches the button that the list had covered.
    UiTestScene::Tap(500, 500);
    EXPECT_EQ(behind, 1);

    // There are three options, so 7 is out of range. The value stays at 2, the last index, and no
    // change is reported.
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(changes.size(), 1u);
}

TEST(Slider, PressAndDragSetTheClampedValue) {
    UiTestScene scene;
    SceneObject& object = UiTestScene::MakeWidget(UiTestScene::MakeCanvas("Canvas"), "Slider", 500, 500, 400, 50);
    object.AddComponent<Image>();
    auto& slider = object.AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> changes;
    slider.OnValueChanged().AddListener([&](float v) { changes.push_back(v); });

    // The slider spans x 300 to 700, so x 400 is 100 / 400 = 0.25 of the range 0 to 10, or 2.5.
    // The drag to x 2000 lies far outside the widget but still counts, and is clamped to 10. The
    // release at the same place adds no third change.
    Input::QueuePointerDown(400, 500, 0);  // a quarter along
    Input::QueuePointerMove(2000, 500, 0);  // dragged past the end
    Input::QueuePointerUp(2000, 500, 0);
    UiTestScene::Frame();
    EXPECT_EQ(changes, (std::vector<float>{3, 10}));  // 2.5 rounds to the nearest whole
    slider.SetValue(-4);
    EXPECT_EQ(slider.Value(), 0);
}

}  // namespace
