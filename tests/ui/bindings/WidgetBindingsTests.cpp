/*
 * Connects observable cells and handles to real Image and Label components and checks what ends up
 * in the widgets. Progress goes to the image's fill amount, and formatted text goes to the label
 * when its cell has an unread change. A separate case looks at how a list view collects item views
 * from a scene tree and keeps that collection.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/bindings/ListView.h"
#include "ui/bindings/Obs.h"
#include "ui/bindings/ProgressBar.h"
#include "ui/bindings/ProgressBarWithText.h"
#include "ui/bindings/RichTextExtensions.h"
#include "ui/bindings/View.h"

namespace {

using namespace Game::Ui;

class WidgetBindingsTest : public testing::Test {
protected:
    // The root must be declared before the two references, because members are initialized in
    // declaration order and both components are added to it.
    std::unique_ptr<Engine::SceneObject> _root = Engine::SceneObject::CreateDetached("Bar");
    Engine::Image& _image = _root->AddComponent<Engine::Image>();
    Engine::Label& _label = _root->AddComponent<Engine::Label>();
};

TEST_F(WidgetBindingsTest, ProgressIsCurrentOverMaximum) {
    auto& bar = _root->AddComponent<ProgressBar>();
    bar.SetImage(Engine::MakeHandle(_image));
    // Two arguments are divided, 3 / 4 = 0.75, while the single-argument form below takes the
    // ratio itself.
    bar.SetProgress(3, 4);
    EXPECT_FLOAT_EQ(_image.FillAmount(), 0.75f);
    bar.SetProgress(0.25f);
    EXPECT_FLOAT_EQ(_image.FillAmount(), 0.25f);
}

TEST_F(WidgetBindingsTest, RichTextIsRewrittenOnlyWhenTheCellChanged) {
    Obs<int> cell;
    _label.SetText("untouched");
    // A cell that was not written has no change to report, so the label keeps its old text.
    RichTextExtensions::SetText(_label, cell, "{0} coins");
    EXPECT_EQ(_label.Text(), "untouched");

    cell.SetValue(12);
    RichTextExtensions::SetText(_label, cell, "{0} coins");
    EXPECT_EQ(_label.Text(), "12 coins");

    // The previous call consumed the change, so even a different format string does not rewrite
    // the label.
    RichTextExtensions::SetText(_label, cell, "another {0}");
    EXPECT_EQ(_label.Text(), "12 coins");
}

TEST_F(WidgetBindingsTest, ProgressBarWithTextDrivesBothWidgets) {
    auto& bar = _root->AddComponent<ProgressBarWithText>();
    bar.SetImage(Engine::MakeHandle(_image));
    bar.SetLabel(Engine::MakeHandle(_label));

    Obs<float> seconds;
    seconds.SetValue(2.5f);
    bar.SetText(seconds, "{0}s");
    bar.SetProgress(1, 4);
    EXPECT_EQ(_label.Text(), "2.5s");
    EXPECT_FLOAT_EQ(_image.FillAmount(), 0.25f);

    // A plain string has no change flag and replaces the cell's text directly.
    bar.SetText("Boss");
    EXPECT_EQ(_label.Text(), "Boss");
}

class ItemView : public View<int> {};

TEST(ListView, GathersTheActiveItemsOnceAndKeepsThem) {
    auto root = Engine::SceneObject::CreateDetached("List");
    auto& first = Engine::SceneObject::Create("First", root.get()).AddComponent<ItemView>();
    auto& hidden = Engine::SceneObject::Create("Hidden", root.get());
    hidden.AddComponent<ItemView>();
    hidden.SetActive(false);
    // Sits one level deeper, under Group, to show that the search goes past direct children.
    auto& nested = Engine::SceneObject::Create("Nested", &Engine::SceneObject::Create("Group", root.get()))
                       .AddComponent<ItemView>();

    ListView<ItemView> list(root->GetHandle());
    const std::vector<ItemView*> expected{&first, &nested};
    // The first call gathers the items, in tree order and without the inactive one.
    EXPECT_EQ(list.GetItems(), expected);

    // Neither activating an item nor adding one after the gathering alters the list.
    hidden.SetActive(true);
    Engine::SceneObject::Create("Late", root.get()).AddComponent<ItemView>();
    EXPECT_EQ(list.Items(), expected);
    // Both accessors return a reference to the same stored vector, not a copy.
    EXPECT_EQ(&list.Items(), &list.GetItems());
}

}  // namespace
