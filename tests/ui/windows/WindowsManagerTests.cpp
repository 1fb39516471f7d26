/*
 * Runs the windows manager through opening, closing, queueing and error cases on the container
 * built by the fixture. Results are read from three places: the recorded Setup calls, the captured
 * log lines and the manager's own state. Windows with the instant controller are gone as soon as
 * Close returns, whereas Beta stays in Closing until its controller is released. The manager's
 * events are static, so each case that subscribes also unsubscribes before it ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/windows/WindowsTestSupport.h"

namespace {

using namespace WindowsTests;
using testing::ElementsAre;
using testing::HasSubstr;

using WindowsManagerTest = WindowsManagerFixture;

// The cast is unchecked, so the type must be one whose template carries a HeldController, here
// Beta. The window must also still be current, because the lookup gives null for one that is gone.
HeldController& HeldOf(WindowsManager& manager, std::type_index type) {
    return static_cast<HeldController&>(*manager.GetCurrentWindow(type)->Controller());
}

TEST_F(WindowsManagerTest, OpeningAnOpenWindowReSetsItUpAndBringsItToTheFront) {
    std::vector<WindowState> states;
    // The handler holds a reference to a local vector, so the static event has to be cleared
    // before the test returns.
    WindowsManager::WindowStateChangedEvent.Add([&](std::type_index type, WindowState state) {
        if (type == typeid(Alpha)) states.push_back(state);
    });
    manager->Open<Alpha>(Text("one"));
    manager->Open<Gamma>(Text("two"));
    manager->Open<Alpha>(Text("three"));

    EXPECT_THAT(Calls(), ElementsAre("Alpha Setup one", "Gamma Setup two", "Alpha ReSetup three"));
    EXPECT_THAT(states, ElementsAre(WindowState::Opening, WindowState::Opened, WindowState::ReOpening,
                                    WindowState::Opened));
    EXPECT_GE(Line("Bring to front and re-setup: Alpha"), 0) << testing::PrintToString(log);
    // Reopening gives Alpha a new, higher order; its first one was below Gamma's.
    EXPECT_GT(SortingOrderOf<Alpha>(), SortingOrderOf<Gamma>());
    EXPECT_EQ(manager->CurrentWindowsCount(), 2u);
    WindowsManager::WindowStateChangedEvent.Clear();
}

TEST_F(WindowsManagerTest, SortingOrdersCountUpAndStartAgainOnceEveryWindowClosed) {
    manager->Open<Alpha>(Text(""));
    manager->Open<Gamma>(Text(""));
    EXPECT_EQ(SortingOrderOf<Alpha>(), 0);
    EXPECT_EQ(SortingOrderOf<Gamma>(), 1);
    manager->Close<Alpha>();
    manager->Open<Plain>();
    // Closing Alpha does not give its 0 back while Gamma is open, so the third window gets 2.
    // Numbering returns to 0 once no window is left.
    EXPECT_EQ(SortingOrderOf<Plain>(), 2);
    manager->CloseAll();
    EXPECT_FALSE(manager->HasAnyCurrentWindow());
    EXPECT_GE(Line("Close all windows, count: 2"), 0);
    manager->Open<Alpha>(Text(""));
    EXPECT_EQ(SortingOrderOf<Alpha>(), 0);
}

TEST_F(WindowsManagerTest, OpenAndCloseAreLoggedAndAClosedWindowIsGone) {
    manager->Open<Gamma>(Text(""));
    // The pointer is taken before closing, because afterwards the manager no longer finds the
    // window.
    Engine::SceneObject* object = &manager->GetCurrentWindow(typeid(Gamma))->GetSceneObject();
    manager->Close<Gamma>();
    EXPECT_LT(Line("Open Gamma"), Line("Close Gamma"));
    EXPECT_EQ(manager->GetCurrentWindow(typeid(Gamma)), nullptr);
    EXPECT_FALSE(object->ActiveSelf());
    // Closing hides the object at once but just requests its destruction. No frame runs in
    // between, so the object can still be inspected.
    EXPECT_TRUE(object->IsDestroyRequested());
}

TEST_F(WindowsManagerTest, AQueuedWindowOpensAtOnceWhenTheScreenIsFree) {
    manager->SetQueueAllowed(true);
    manager->AddWindowToQueue<Alpha, TextSetup>([] { return Text("queued"); });
    EXPECT_TRUE(manager->IsOpened<Alpha>());
    const long autoOpen = Line("Auto open Alpha from queue");
    // The search is case-sensitive, so the lower-case "open" in the auto-open line does not match
    // here.
    const long open = Line("Open Alpha");
    const long add = Line("Add Alpha to queue");
    EXPECT_GE(autoOpen, 0);
    EXPECT_LT(autoOpen, open);
    // The window opens inside the call that queues it, before that call logs the addition.
    EXPECT_LT(open, add);
}

TEST_F(WindowsManagerTest, TheQueueOpensTheMostImportantFirstAndReportsAllClosedAtTheEnd) {
    int allClosed = 0;
    const auto token = WindowsManager::AllWindowsClosedEvent.Add([&] { ++allClosed; });
    manager->SetQueueAllowed(true);
    manager->Open<Plain>();
    manager->AddWindowToQueue<Alpha, TextSetup>([] { return Text("1"); });
    // Beta is queued second but has importance 5 against Alpha's 1, so it goes first.
    manager->AddWindowToQueue<Beta, TextSetup>([] { return Text("5"); });
    EXPECT_EQ(manager->QueueLength(), 2u);

    manager->Close<Plain>();
    EXPECT_TRUE(manager->IsOpened<Beta>());
    EXPECT_EQ(manager->CurrentWindowsCount(), 1u);
    manager->Close<Beta>();
    // Beta blocks the queue while it is closing; completing the close is what lets Alpha open.
    HeldOf(*manager, typeid(Beta)).FinishClose();
    EXPECT_TRUE(manager->IsOpened<Alpha>());
    // The queue filled the gap each time, so the screen did not count as empty until Alpha closed
    // with nothing left to open.
    EXPECT_EQ(allClosed, 0);
    manager->Close<Alpha>();
    EXPECT_EQ(allClosed, 1);
    WindowsManager::AllWindowsClosedEvent.Remove(token);
}

TEST_F(WindowsManagerTest, AClosedQueueWaitsUntilItIsAllowed) {
    int allClosed = 0;
    const auto token = WindowsManager::AllWindowsClosedEvent.Add([&] { ++allClosed; });
    manager->Open<Plain>();
    manager->AddWindowToQueue<Gamma, TextSetup>([] { return Text(""); });
    manager->Close<Plain>();
    // The queue was not allowed yet, so the waiting Gamma does not hold back the all-closed event.
    // Allowing the queue then opens it without a further call.
    EXPECT_EQ(allClosed, 1);
    EXPECT_FALSE(manager->HasAnyCurrentWindow());
    manager->SetQueueAllowed(true);
    EXPECT_TRUE(manager->IsOpened<Gamma>());
    WindowsManager::AllWindowsClosedEvent.Remove(token);
}

TEST_F(WindowsManagerTest, RemovingAClassQueuedTwiceDropsBothAndLogsOnce) {
    manager->AddWindowToQueue<Alpha, TextSetup>([] { return Text(""); });
    manager->AddWindowToQueue<Gamma, TextSetup>([] { return Text(""); });
    manager->AddWindowToQueue<Alpha, TextSetup>([] { return Text(""); });
    manager->RemoveWindowFromQueue<Alpha>();
    manager->RemoveWindowFromQueue<Beta>();
    // Two of the three entries were Alpha, which leaves Gamma. Removing Beta, which was not
    // queued, leaves no log line.
    EXPECT_EQ(manager->QueueLength(), 1u);
    EXPECT_EQ(Count("Remove Alpha from queue"), 1);
    EXPECT_EQ(Count("Remove Beta"), 0);
}

TEST_F(WindowsManagerTest, StatesOfWindowsThatNeverOpenedOrAreClosing) {
    EXPECT_EQ(manager->GetCurrentState<Beta>(), WindowState::Closed);
    manager->Open<Beta>(Text(""));
    manager->Close<Beta>();
    EXPECT_EQ(manager->GetCurrentState<Beta>(), WindowState::Closing);
    // A closing window still counts as current until its close animation completes.
    EXPECT_TRUE(manager->HasAnyCurrentWindow());
    EXPECT_THAT(manager->GetCurrentWindowTypes(WindowState::Closing), ElementsAre(std::type_index(typeid(Beta))));
    HeldOf(*manager, typeid(Beta)).FinishClose();
    EXPECT_EQ(manager->GetCurrentState<Beta>(), WindowState::Closed);
}

TEST_F(WindowsManagerTest, AQueuedSetupIsTakenWhenTheWindowOpens) {
    std::string text = "when queued";
    // The queue keeps the function rather than its result and calls it on opening, so the later
    // text is used. Whatever the function captures must live until then.
    manager->AddWindowToQueue<Alpha, TextSetup>([&] { return Text(text); });
    text = "when opened";
    manager->SetQueueAllowed(true);
    EXPECT_THAT(Calls(), ElementsAre("Alpha Setup when opened"));
}

// A valid window class that the container lists no template for.
class NoTemplate final : public Window<WindowSetup::Empty> {
public:
    void Setup(const WindowSetup::Empty&) override {}
};

TEST_F(WindowsManagerTest, AClassWithoutTemplateIsAnErrorAndNothingHappens) {
    EXPECT_THAT([&] { manager->Open<NoTemplate>(); },
                testing::ThrowsMessage<std::logic_error>(HasSubstr("NoTemplate")));
    // Opening directly throws, while queueing logs the error and adds nothing.
    manager->AddWindowToQueue<NoTemplate>();
    EXPECT_EQ(manager->QueueLength(), 0u);
    EXPECT_GE(Line("NoTemplate"), 0);
    // Clearing the log separates the error above from the next two calls, which find no open
    // window and must stay silent.
    log.clear();
    manager->CloseAll();
    manager->Close<Alpha>();
    EXPECT_TRUE(log.empty()) << testing::PrintToString(log);
    EXPECT_FALSE(manager->HasAnyCurrentWindow());
}

TEST_F(WindowsManagerTest, AdditionalTemplatesNeedAManager) {
    Engine::SceneObject::Destroy(manager->GetSceneObject());
    // Destruction takes effect when a frame runs, and the singleton must be empty before the extra
    // templates are added. The fixture's manager pointer must not be used from here on.
    Engine::FrameLoop::RunFrame(0.016f, 0.0);
    Engine::SceneObject& extra = Engine::SceneObject::Create("Extra");
    extra.AddComponent<AdditionalWindowTemplates>();
    EXPECT_GE(Line("WindowsManager must be instantiated first"), 0);
    EXPECT_EQ(Velto::Tools::ComponentSingleton<WindowsManager>::Instance(), nullptr);
}

}  // namespace
