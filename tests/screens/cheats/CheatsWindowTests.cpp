/*
 * Drives the cheats window the way a player would: the Q key opens it, a resource is picked and an
 * amount typed, and a tap on the button changes the fake resources. The tests also check how the
 * window behaves when opened twice and how its lists handle bad names and indices. The window
 * tests share helpers that look objects up by path and need the window open; the dropdown tests do
 * without a window.
 */
#include <gtest/gtest.h>

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "screens/ScreensTestSupport.h"
#include "screens/cheats/CheatEnumParameterWidget.h"
#include "screens/cheats/CheatPagesController.h"
#include "screens/cheats/CheatsWindow.h"
#include "screens/cheats/DropdownController.h"
#include "support/CaseName.h"

namespace {

using namespace ScreensTests;
using Game::Ui::Cheats::CheatsWindow;
using Velto::Windows::WindowState;

// Page and Choose dereference what they find, so OpenWithQ has to come before them.
class CheatsWindowTest : public WindowsFixture {
protected:
    void OpenWithQ() {
        Engine::Input::QueueKeyDown(Engine::Key::Q);
        // Runs 36 frames so the key is handled and the opening can finish.
        Seconds(0.6f);
    }
    Engine::SceneObject& Page(const std::string& path) const {
        return *InWindow<CheatsWindow>("Panel/Pages/GiveResource/" + path);
    }
    // Selects by label, so cases don't depend on positions in the list. A label that isn't there
    // leaves the selection as it was.
    void Choose(const std::string& resource) {
        auto* dropdown = Page("Resource/Dropdown").GetComponent<Engine::Dropdown>();
        for (std::size_t i = 0; i < dropdown->Options().size(); ++i) {
            if (dropdown->Options()[i].text == resource) dropdown->SetValue(static_cast<int>(i));
        }
    }
};

// Both amounts start at zero, so the expected figures equal what the tap gave. Checking both kinds
// shows that the other one was left alone.
struct GiveCase {
    const char* name;
    const char* resource;
    const char* typed;
    int softAfter;
    int hardAfter;
};
void PrintTo(const GiveCase& c, std::ostream* os) { *os << c.name; }

class CheatsGive : public CheatsWindowTest, public testing::WithParamInterface<GiveCase> {};

TEST_P(CheatsGive, TheGiveButtonAddsTheTypedAmountOfTheChosenResource) {
    const GiveCase& c = GetParam();
    OpenWithQ();
    // An assert rather than an expect: without the window, the lookups below would dereference
    // null.
    ASSERT_EQ(manager->GetCurrentState<CheatsWindow>(), WindowState::Opened);
    Choose(c.resource);
    Page("Amount/Field").GetComponent<Engine::InputField>()->SetText(c.typed);
    Tap(Page("GiveButton"));
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Soft), c.softAfter);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Hard), c.hardAfter);
}

// The negative case ends at -20 because the fake resources have no lower limit. The last case
// exceeds 2147483647, the largest 32-bit signed value, and must add nothing instead of a wrapped
// amount.
INSTANTIATE_TEST_SUITE_P(Amounts, CheatsGive,
                         testing::Values(GiveCase{"FiveHundredSoft", "Soft", "500", 500, 0},
                                         GiveCase{"NegativeHard", "Hard", "-20", 0, -20},
                                         GiveCase{"NothingTyped", "Soft", "", 0, 0},
                                         GiveCase{"LettersAreFilteredOut", "Soft", "abc", 0, 0},
                                         GiveCase{"BeyondThirtyTwoBits", "Soft", "3000000000", 0, 0}),
                         TestSupport::CaseName());

// The full comparison fixes both order and content, so a new resource kind has to be added here as
// well; Unknown is listed too.
TEST_F(CheatsWindowTest, TheResourceListNamesEveryKindInNumericOrder) {
    OpenWithQ();
    std::vector<std::string> names;
    for (const auto& option : Page("Resource/Dropdown").GetComponent<Engine::Dropdown>()->Options()) names.push_back(option.text);
    EXPECT_EQ(names, (std::vector<std::string>{"Unknown", "Soft", "Hard", "Experience", "EnhancementToken",
                                               "AwakeningToken", "Key1", "Key2", "Key3", "Key4"}));
}

// The second press must reuse the open window: one log line, one window, and one page where
// appending would have left two.
TEST_F(CheatsWindowTest, PressingQAgainReOpensAndRebuildsThePageList) {
    OpenWithQ();
    OpenWithQ();
    EXPECT_EQ(Count("Bring to front and re-setup: CheatsWindow"), 1);
    EXPECT_EQ(manager->CurrentWindowsCount(), 1u);
    const auto* pages = InWindow<CheatsWindow>("Panel")->GetComponent<Game::Ui::Cheats::CheatPagesController>();
    // Asserts the size first because element 0 of the chooser's list is read further down.
    ASSERT_EQ(pages->Pages().size(), 1u);
    const auto* chooser = InWindow<CheatsWindow>("Panel/PageChooser/Dropdown")->GetComponent<Engine::Dropdown>();
    ASSERT_EQ(chooser->Options().size(), 1u);
    EXPECT_EQ(chooser->Options()[0].text, "GiveResource");
}

// Replaces the widget's options with a name that matches no resource kind, then reads the value.
TEST_F(CheatsWindowTest, AnOptionThatNamesNoValueGivesZeroAndAnError) {
    OpenWithQ();
    auto* widget = Page("Resource").GetComponent<Game::Ui::Cheats::CheatEnumParameterWidget>();
    widget->Init({"Gold"});
    EXPECT_EQ(widget->GetCurrentValue<ResourceType>(), ResourceType::Unknown);
    // The value was read once, so exactly one error line is expected.
    EXPECT_EQ(Count("Can not convert value to Models::ResourceType"), 1);
}

// The list under test has three items, so indices 0 to 2 are valid; `selected` is the index after
// clamping.
struct SelectCase {
    const char* name;
    int index;
    int selected;
    bool warned;
};
void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }

class DropdownSelect : public ScreensFixture, public testing::WithParamInterface<SelectCase> {};

TEST_P(DropdownSelect, AnIndexOutsideTheListIsClampedWithAWarning) {
    Engine::SceneObject& object = Engine::SceneObject::Create("List");
    object.AddComponent<Engine::Dropdown>();
    auto& controller = object.AddComponent<Game::Ui::Cheats::DropdownController>();
    controller.AddItems({"a", "b", "c"});
    std::vector<std::string> chosen;
    // Subscribed after the items are added, so only events from then on are recorded.
    controller.OnItemSelectedWithNameEvent.Add([&](const std::string& text) { chosen.push_back(text); });
    controller.SelectItem(GetParam().index);
    EXPECT_EQ(controller.GetCurrentItemIndex(), GetParam().selected);
    EXPECT_EQ(Count("Dropdown index " + std::to_string(GetParam().index) + " not valid for selection"),
              GetParam().warned ? 1 : 0);
    // Only a change of the selection is announced; the list starts at its first option.
    const std::vector<std::string> announced =
        GetParam().selected != 0 ? std::vector<std::string>{controller.GetCurrentItemText()} : std::vector<std::string>{};
    // For -1 the index clamps to 0, which is already selected: a warning is logged but nothing is
    // announced. For 7 it clamps to 2, and "c" is announced once.
    EXPECT_EQ(chosen, announced);
}

// Index 3 is the first one past the end, so it catches a bound that is off by one.
INSTANTIATE_TEST_SUITE_P(Indices, DropdownSelect,
                         testing::Values(SelectCase{"FarBeyond", 7, 2, true}, SelectCase{"JustBeyond", 3, 2, true},
                                         SelectCase{"Inside", 1, 1, false}, SelectCase{"Negative", -1, 0, true}),
                         TestSupport::CaseName());

}  // namespace
