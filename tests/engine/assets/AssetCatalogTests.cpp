/*
 * Loads assets by address from a fixture folder and follows their handles: in progress until a
 * frame runs, then succeeded or failed, and invalid once released. The catalog and the frame loop
 * are static, so the fixture resets both before a test and then points the catalog at the fixture
 * folder. Tests advance loading by running single frames. A loaded asset can be found as long as a
 * handle, or another loaded asset that requires it, still holds it.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiComponents.h"

namespace {

using namespace Engine;

class AssetCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameLoop::ResetForTests();
        AssetCatalog::ResetForTests();
        RegisterUiComponents();
        // Without the variable the path is relative to the working directory, so the tests must
        // then run from the top of the source tree.
        const char* source = std::getenv("BISTRO_SOURCE_DIR");
        AssetCatalog::SetRoot(std::string(source != nullptr ? source : ".") + "/tests/engine/fixtures/assets");
    }
    // Drops what a test left loaded, even when a fatal assertion ended it before its releases.
    void TearDown() override { AssetCatalog::ResetForTests(); }
    // One call is enough to finish a pending load, including what the asset requires; the tests
    // rely on this by checking the outcome after a single frame.
    static void Frame() { FrameLoop::RunFrame(0.016f, 0.0); }
};

TEST_F(AssetCatalogTest, GoodAddressSucceedsOnALaterFrame) {
    Frame();
    AssetHandle handle = AssetCatalog::LoadAsync<SceneObject>("UI.Panel");
    // Taken while the load is still pending: the checks below show that a task obtained early
    // completes with the same object that the handle returns.
    const Task<Object*> completion = handle.Completion();
    EXPECT_TRUE(handle.IsValid());
    EXPECT_EQ(handle.Status(), AssetLoadStatus::InProgress);
    EXPECT_EQ(handle.Result(), nullptr);
    Frame();
    ASSERT_EQ(handle.Status(), AssetLoadStatus::Succeeded) << handle.ErrorText();
    ASSERT_TRUE(completion.IsCompletedSuccessfully());

    auto* panel = handle.Result<SceneObject>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(completion.Result(), panel);
    EXPECT_TRUE(panel->IsAsset());
    EXPECT_EQ(panel->GetComponent<Canvas>()->sortingOrder, 3);
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_FALSE(panel->GetComponent<CanvasGroup>()->blocksRaycasts);
    auto* dropdown = panel->Find("Choice")->GetComponent<Dropdown>();
    ASSERT_EQ(dropdown->Options().size(), 2u);
    EXPECT_EQ(dropdown->Value(), 1);
    // References inside the template are resolved to the components of this very panel, so
    // pointers are compared rather than texts.
    EXPECT_EQ(dropdown->captionText, panel->Find("Choice/Caption")->GetComponent<Label>());
    EXPECT_EQ(dropdown->captionText->alignment, TextAlignment::Left);
    auto* field = panel->Find("Amount")->GetComponent<InputField>();
    EXPECT_EQ(field->Text(), "12");
    EXPECT_EQ(field->textComponent, panel->Find("Amount")->GetComponent<Label>());

    // The image's sprite comes from its atlas once that is loaded.
    auto* image = panel->Find("Icon")->GetComponent<Image>();
    EXPECT_EQ(image->type, ImageType::Filled);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    // Loading the panel alone does not bring in the atlas, so there is no sprite yet. After the
    // atlas has loaded, the same image finds it without the panel being loaded again.
    EXPECT_EQ(image->GetSprite(), nullptr);
    AssetHandle atlas = AssetCatalog::LoadAsync("UI.Atlas");
    Frame();
    ASSERT_EQ(atlas.Status(), AssetLoadStatus::Succeeded) << atlas.ErrorText();
    EXPECT_EQ(atlas.Result<SpriteAtlas>()->SpriteCount(), 2u);
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->shape, "circle");
    EXPECT_FLOAT_EQ(image->GetSprite()->color.g, 0.8f);
}

TEST_F(AssetCatalogTest, FailuresCompleteAsFailedWithAReason) {
    struct Case {
        const char* address;
        bool asAtlas;
        const char* errorPart;
    };
    // In order: an unknown address, an asset whose error names a file, an existing asset requested
    // as the wrong type, one that requires an unknown address, and a chain of requirements that
    // nests too deeply.
    const Case cases[] = {
        {"Nope", false, "Nope"},
        {"Broken", false, "Missing.json"},
        {"UI.Panel", true, "UI.Panel"},  // not an atlas
        {"NeedsNothing", false, "\"NeedsNothing\" requires \"Nope\""},
        {"Loop.A", false, "nest more than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        AssetHandle handle = c.asAtlas ? AssetCatalog::LoadAsync<SpriteAtlas>(c.address) : AssetCatalog::LoadAsync(c.address);
        // Even an unknown address is not refused at the call; the failure shows up a frame later,
        // as success does.
        EXPECT_EQ(handle.Status(), AssetLoadStatus::InProgress);
        Frame();
        EXPECT_EQ(handle.Status(), AssetLoadStatus::Failed);
        EXPECT_NE(handle.ErrorText().find(c.errorPart), std::string::npos) << handle.ErrorText();
        EXPECT_EQ(handle.Result(), nullptr);
        // Asks only that the task has ended, so that nobody awaiting a failed load waits forever.
        EXPECT_TRUE(handle.Completion().IsCompleted());
        // The failed handle has not been released here, yet nothing may be registered under its
        // address. This includes the panel that exists but was requested as an atlas.
        EXPECT_EQ(AssetCatalog::FindLoaded(c.address), nullptr);
        // Part of the chain that starts at "Loop.A": a failure must not leave a required asset
        // loaded behind it.
        EXPECT_EQ(AssetCatalog::FindLoaded("Loop.B"), nullptr);
    }
}

TEST_F(AssetCatalogTest, WhatAnAssetRequiresIsLoadedWithItAndReleasedWithIt) {
    AssetHandle framed = AssetCatalog::LoadAsync("UI.FramedPanel");
    Frame();
    ASSERT_EQ(framed.Status(), AssetLoadStatus::Succeeded) << framed.ErrorText();
    ASSERT_NE(AssetCatalog::FindLoaded<SpriteAtlas>("UI.Atlas"), nullptr);
    // Loaded already, the image finds its sprite at once.
    EXPECT_NE(framed.Result<SceneObject>()->Find("Icon")->GetComponent<Image>()->GetSprite(), nullptr);

    // The atlas now has two holders, the framed panel and this handle. Releasing the panel removes
    // the first, so the atlas stays; releasing the handle removes the last and unloads it.
    AssetHandle atlas = AssetCatalog::LoadAsync("UI.Atlas");
    Frame();
    AssetCatalog::Release(framed);
    EXPECT_NE(AssetCatalog::FindLoaded("UI.Atlas"), nullptr) << "still held by its own handle";
    AssetCatalog::Release(atlas);
    EXPECT_EQ(AssetCatalog::FindLoaded("UI.Atlas"), nullptr);
}

TEST_F(AssetCatalogTest, ReleasingInvalidatesAndTheLastReleaseUnloads) {
    AssetHandle first = AssetCatalog::LoadAsync("UI.Atlas");
    AssetHandle second = AssetCatalog::LoadAsync("UI.Atlas");
    Frame();
    // Two requests made before either has finished share one asset, so the pointers are equal. The
    // next line rules out that they are equal only because both are null.
    ASSERT_EQ(first.Result(), second.Result());
    ASSERT_NE(first.Result(), nullptr);

    AssetCatalog::Release(first);
    // Releasing invalidates just the handle passed in; the asset lives on through the second one.
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.Result(), nullptr);
    EXPECT_NE(AssetCatalog::FindLoaded("UI.Atlas"), nullptr);
    AssetCatalog::Release(second);
    EXPECT_EQ(AssetCatalog::FindLoaded("UI.Atlas"), nullptr);

    // Released before it finished: never yields the asset.
    AssetHandle early = AssetCatalog::LoadAsync("UI.Atlas");
    // No other handle holds the atlas now, so the frame that follows must not leave it loaded.
    AssetCatalog::Release(early);
    Frame();
    EXPECT_FALSE(early.IsValid());
    EXPECT_EQ(early.Result(), nullptr);
    EXPECT_EQ(AssetCatalog::FindLoaded("UI.Atlas"), nullptr);
}

}  // namespace
