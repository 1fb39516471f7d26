/*
 * Checks the component that fills a label from a localization key. Tests put key and text pairs
 * into the fixture's `texts`, create labels or open the cheats window, and compare what is shown
 * after the first frame and after a language change. The change is announced through
 * ConfigClient's event, which the labels have to answer without waiting for another frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "screens/ScreensTestSupport.h"
#include "screens/cheats/CheatsWindow.h"
#include "screens/localization/LocalizationRichText.h"

namespace {

using namespace ScreensTests;
using Game::Ui::Localization::LocalizationRichText;

class LocalizationLabelsTest : public WindowsFixture {
protected:
    LocalizationRichText& MakeLabel(const std::string& key, bool withLabel = true) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Label " + key);
        if (withLabel) object.AddComponent<Engine::Label>();
        auto& localized = object.AddComponent<LocalizationRichText>();
        // The key is assigned after the component is added but before a frame runs, which is in
        // time because the text is first filled in on the first active frame.
        localized.localizationKey = key;
        return localized;
    }
    static std::string TextOf(const LocalizationRichText& localized) {
        return localized.GetComponent<Engine::Label>()->Text();
    }
    // Every localized label of the open cheats window, with its text.
    std::vector<std::string> CheatsTexts() const {
        std::vector<LocalizationRichText*> labels;
        // The cheats window must be current, as the lookup result is dereferenced directly. Each
        // label found must also have a Label beside it for TextOf.
        manager->GetCurrentWindow(typeid(Game::Ui::Cheats::CheatsWindow))->GetSceneObject().GetComponentsInChildren(labels);
        std::vector<std::string> shown;
        for (const LocalizationRichText* label : labels) shown.push_back(TextOf(*label));
        return shown;
    }
};

TEST_F(LocalizationLabelsTest, ALabelShowsItsTextFromItsFirstFrameAndTheKeyWhenThereIsNone) {
    texts["Hud/Upgrades"] = "Upgrades";
    LocalizationRichText& known = MakeLabel("Hud/Upgrades");
    LocalizationRichText& unknown = MakeLabel("Hud/Nothing");
    EXPECT_EQ(TextOf(known), "") << "nothing before its first active frame";
    Frames(1);
    EXPECT_EQ(TextOf(known), "Upgrades");
    EXPECT_EQ(TextOf(unknown), "Hud/Nothing");
}

TEST_F(LocalizationLabelsTest, ALanguageChangeRewritesEveryLabelOfAnOpenWindowAtOnce) {
    texts = {{"Cheats/Title", "Cheats"}, {"Cheats/Page", "Page"}, {"Cheats/Resource", "Resource"},
             {"Cheats/Amount", "Amount"}, {"Cheats/AmountPlaceholder", "Type"}, {"Cheats/Give", "Give"},
             {"Windows/Close", "X"}};
    Ask(Models::WindowType::Cheats);
    Frames(2);
    // Seven texts, seven labels. The count also keeps the loop below from passing on an empty
    // list.
    EXPECT_EQ(CheatsTexts().size(), 7u);
    for (auto& [key, text] : texts) text = "de " + key;
    // No frame follows the event, so a label that waited for its next update would still show the
    // old text. rfind with position 0 matches only at the start, making it a prefix test.
    Game::ConfigClient::LanguageChangedEvent().Invoke("de");
    for (const std::string& shown : CheatsTexts()) EXPECT_EQ(shown.rfind("de ", 0), 0u) << shown;
}

// Goes through the first frame, the language event and a direct SetTextValue call. None of them
// may add a Label or write to the log.
TEST_F(LocalizationLabelsTest, WithoutALabelNothingHappens) {
    texts["Hud/Upgrades"] = "Upgrades";
    LocalizationRichText& bare = MakeLabel("Hud/Upgrades", false);
    Frames(1);
    Game::ConfigClient::LanguageChangedEvent().Invoke("de");
    bare.SetTextValue();
    EXPECT_EQ(bare.GetComponent<Engine::Label>(), nullptr);
    EXPECT_TRUE(log.empty()) << testing::PrintToString(log);
}

}  // namespace
