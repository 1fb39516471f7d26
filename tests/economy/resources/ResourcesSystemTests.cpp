/*
 * Checks how resource amounts are changed, announced, restored over time, saved and loaded, by
 * driving a whole EconomyWorld and not single controllers. A test builds a world, changes amounts
 * through world.Resources() or lets time pass with RunFrame, then compares amounts, events, logged
 * errors or the saved JSON. The fixture pins the time zone and the clock for the suite, because
 * Key2 counts down to midnight. Frames move the countdowns but not the pinned clock.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <string>
#include <vector>

#include "balance/models/resources/ResourceView.h"
#include "economy/EconomyTestSupport.h"
#include "economy/resources/LocalClock.h"
#include "economy/resources/ResourceRestorableSetup.h"
#include "economy/resources/ResourceStandardSetup.h"

namespace {

using EconomyTests::EconomyWorld;
using EconomyTests::LogCapture;
using Models::ResourceType;

// 2024-05-01 23:59:30.25 UTC; the tests run with TZ=UTC.
Game::LocalClock::TimePoint HalfMinuteBeforeMidnight() {
    // Key2's first countdown of 29.0 follows from this instant: 29.75 s remain until midnight, and
    // the fraction is not kept.
    return std::chrono::system_clock::from_time_t(1714607970) + std::chrono::milliseconds(250);
}

class ResourcesTest : public ::testing::Test {
protected:
    // Runs once before the first test, so zone and clock hold for the whole suite. Without tzset
    // the C library could go on computing local time in the old zone.
    static void SetUpTestSuite() {
        const char* tz = std::getenv("TZ");
        // Copied into a string because the pointer from getenv may go stale once setenv changes
        // the variable; nullopt records that TZ was not set at all.
        _savedTz = tz != nullptr ? std::optional<std::string>(tz) : std::nullopt;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
        Game::LocalClock::SetNowFunction(&HalfMinuteBeforeMidnight);
    }
    static void TearDownTestSuite() {
        Game::LocalClock::SetNowFunction(nullptr);
        if (_savedTz) ::setenv("TZ", _savedTz->c_str(), 1); else ::unsetenv("TZ");
        ::tzset();
    }

    // Amounts handed to a listener of `type`, in order.
    std::vector<int>& Listen(EconomyWorld& world, ResourceType type) {
        // The listener writes into the fixture through `this`, so the world must not outlive it;
        // worlds are locals of the test bodies and are gone first.
        world.Resources().SubscribeToAmountChangedEvent(type, [this](int amount) { _heard.push_back(amount); });
        return _heard;
    }

    // Being a fixture member, it exists before the test body builds a world, so errors logged
    // during that construction are counted too.
    LogCapture _log;
    std::vector<int> _heard;
    static inline std::optional<std::string> _savedTz;
};

TEST_F(ResourcesTest, FreshSectionHoldsTheSevenKindsInOrderAtTheirStartValues) {
    EconomyWorld world;
    world.Save();
    // ordered_json compares members in their order, so this also fixes the order of the kinds,
    // which is not numeric: AwakeningToken (5) stands before EnhancementToken (4).
    const auto expected = nlohmann::ordered_json::parse(R"({
        "Soft": {"TypeName": "ResourceProfile", "Profile": {"ResourceType": 1, "ResourceAmount": 0}},
        "Hard": {"TypeName": "ResourceProfile", "Profile": {"ResourceType": 2, "ResourceAmount": 5}},
        "Experience": {"TypeName": "ResourceProfile", "Profile": {"ResourceType": 3, "ResourceAmount": 0}},
        "AwakeningToken": {"TypeName": "ResourceProfile", "Profile": {"ResourceType": 5, "ResourceAmount": 0}},
        "EnhancementToken": {"TypeName": "ResourceProfile", "Profile": {"ResourceType": 4, "ResourceAmount": 0}},
        "Key1": {"TypeName": "ResourceRestorableProfile",
                 "Profile": {"ResourceType": 6, "ResourceAmount": 3, "TimeLeft": 60.0}},
        "Key2": {"TypeName": "ResourceRestorableProfile",
                 "Profile": {"ResourceType": 7, "ResourceAmount": 1, "TimeLeft": 29.0}}})");
    EXPECT_EQ(world.SavedSections().at("Resources").at("ResourceProfilesByType"), expected);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(_log.Errors.empty()) << _log.Errors.front();
}

// One change to Soft. `start` is added to a fresh amount of 0, so it is the amount held before the
// change; `expectedResult` stays true for additions, which return nothing.
struct AmountCase {
    const char* name;
    int start;
    bool subtract;
    int value;
    bool expectedResult;
    int expectedAmount;
    std::vector<std::string> expectedEvents;
};

TEST_F(ResourcesTest, AddAndSubtractChangeTheAmountAndTellListenersAndTheBus) {
    const std::vector<AmountCase> cases = {
        {"subtract exactly the amount", 100, true, 100, true, 0, {"Subtracted Soft"}},
        {"subtract one more than held", 100, true, 101, false, 100, {}},
        {"subtract nothing", 100, true, 0, true, 100, {"Subtracted Soft"}},
        {"add", 100, false, 25, true, 125, {"Added Soft"}},
        {"add 0", 100, false, 0, true, 100, {"Added Soft"}},
        {"add past the 32-bit range saturates", INT_MAX - 5, false, 10, true, INT_MAX, {"Added Soft"}},
        {"negative add past the range saturates", INT_MIN + 5, false, -10, true, INT_MIN, {"Added Soft"}},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.name);
        EconomyWorld world;
        auto& resources = world.Resources();
        // The starting amount is added before the listener subscribes and before the bus list is
        // cleared, so only the change under test is recorded.
        resources.AddResource(ResourceType::Soft, c.start);
        _heard.clear();
        Listen(world, ResourceType::Soft);
        world.Events.clear();

        bool result = true;
        if (c.subtract) {
            result = resources.TrySubtractResource(ResourceType::Soft, c.value);
        } else {
            resources.AddResource(ResourceType::Soft, c.value);
        }
        EXPECT_EQ(result, c.expectedResult);
        EXPECT_EQ(resources.GetResourceAmount(ResourceType::Soft), c.expectedAmount);
        EXPECT_EQ(world.Events, c.expectedEvents);
        // Listeners hear the new total, not the difference: 100 plus 25 is heard as 125. A change
        // of 0 is announced as well, while a refused subtraction is silent.
        EXPECT_EQ(_heard, c.expectedResult ? std::vector<int>{c.expectedAmount} : std::vector<int>{});
    }
}

TEST_F(ResourcesTest, KindsWithoutControllerReportTheMissAndGiveNeutralResults) {
    EconomyWorld world;
    auto& resources = world.Resources();
    for (const ResourceType type : {ResourceType::Key3, ResourceType::Key4, ResourceType::Unknown}) {
        const std::string name(Models::ToString(type));
        SCOPED_TRACE(name);
        _log.Errors.clear();
        resources.AddResource(type, 5);
        // Subtracting 0 from a kind that has a controller succeeds, so false here comes from the
        // missing controller and not from the amount.
        EXPECT_FALSE(resources.TrySubtractResource(type, 0));
        EXPECT_EQ(resources.GetResourceAmount(type), 0);
        EXPECT_EQ(resources.GetResourceSetup(type), nullptr);
        resources.SubscribeToAmountChangedEvent(type, [](int) {});
        EXPECT_EQ(_log.CountErrors("[ResourcesSystem] There is no resource with type \"" + name + "\""), 5);
    }
    EXPECT_TRUE(world.Events.empty());
}

TEST_F(ResourcesTest, RestorableKeyGainsOncePerPeriodAndOncePerLongTick) {
    EconomyWorld world;
    auto& resources = world.Resources();
    const auto timeLeft = [&] {
        return resources.GetResourceSetup<Game::ResourceRestorableSetup>(ResourceType::Key1)->GetTimeLeftDelegate();
    };
    // Key1 starts with 3 and a period of 60 s, so after 59 frames of 1 s one second is left, and
    // the next frame brings the fourth key.
    for (int i = 0; i < 59; ++i) world.RunFrame(1.0f);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Key1), 3);
    EXPECT_FLOAT_EQ(timeLeft(), 1.0f);

    world.RunFrame(1.0f);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Key1), 4);
    EXPECT_FLOAT_EQ(timeLeft(), 60.0f) << "the countdown restarts in full";

    world.Events.clear();
    // This frame spans 60 periods of Key1, yet the key count rises by 1, and the surplus time is
    // not carried into the next countdown.
    world.RunFrame(3600.0f);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Key1), 5) << "one long tick restores once";
    EXPECT_FLOAT_EQ(timeLeft(), 60.0f);
    // Key2 counts to midnight (29 s away): its long tick restores once too.
    EXPECT_EQ(world.Events, (std::vector<std::string>{"Added Key1", "Added Key2"}));
}

TEST_F(ResourcesTest, SetupsCarryViewAmountAndTheLiveCountdown) {
    EconomyWorld world;
    auto& resources = world.Resources();
    resources.AddResource(ResourceType::Soft, 40);

    const auto soft = resources.GetResourceSetup<Game::ResourceStandardSetup>(ResourceType::Soft);
    ASSERT_TRUE(soft.has_value());
    EXPECT_EQ(soft->CurrentAmount, 40);
    ASSERT_NE(soft->ResourceView, nullptr);
    EXPECT_EQ(soft->ResourceView->IconAddress, "Icon.Soft");
    EXPECT_EQ(soft, resources.GetResourceSetup<Game::ResourceStandardSetup>(ResourceType::Soft));
    EXPECT_EQ(resources.GetResourceSetup<Game::ResourceStandardSetup>(ResourceType::Hard)->ResourceView, nullptr);

    const auto key = resources.GetResourceSetup<Game::ResourceRestorableSetup>(ResourceType::Key1);
    ASSERT_TRUE(key.has_value());
    // `key` was taken before this frame, yet its delegate gives 60 - 15 = 45: it reads the running
    // countdown and not a stored copy.
    world.RunFrame(15.0f);
    EXPECT_FLOAT_EQ(key->GetTimeLeftDelegate(), 45.0f);
    // The new setup still equals the one taken 15 s earlier, so the time elapsed does not take
    // part in the comparison.
    EXPECT_EQ(key, resources.GetResourceSetup<Game::ResourceRestorableSetup>(ResourceType::Key1));

    EXPECT_FALSE(resources.GetResourceSetup<Game::ResourceRestorableSetup>(ResourceType::Soft).has_value());
    EXPECT_EQ(_log.CountErrors("Resource \"Soft\" has \"ResourceStandardSetup\" setup type."), 1);
}

// In the first add `first` hears 25, leaves and takes 10, which starts a nested round that tells
// `second` 15. Then the outer round goes on and gives `second` its own 25, so the amount heard
// last can be older than the one held. The second add makes 16, heard by `second` alone.
TEST_F(ResourcesTest, ListenersMayLeaveOrTakeResourcesWhileBeingTold) {
    EconomyWorld world;
    auto& resources = world.Resources();
    std::vector<std::string> calls;
    Game::IResourcesSystem::AmountChangedListener first;
    first = [&](int amount) {
        calls.push_back("first " + std::to_string(amount));
        // Leaving comes before subtracting: otherwise the nested round would call `first` again
        // with 15, and it would take another 10.
        resources.UnsubscribeToAmountChangedEvent(ResourceType::Soft, first);
        if (amount >= 10) resources.TrySubtractResource(ResourceType::Soft, 10);
    };
    resources.SubscribeToAmountChangedEvent(ResourceType::Soft, first);
    resources.SubscribeToAmountChangedEvent(ResourceType::Soft,
                                            [&](int amount) { calls.push_back("second " + std::to_string(amount)); });
    resources.AddResource(ResourceType::Soft, 25);
    resources.AddResource(ResourceType::Soft, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 25", "second 15", "second 25", "second 16"}));
}

// A missing kind and an unfit record are treated differently: Key2 gets its start value 1, while
// Key1 and Hard go to 0, which is neither their stored amounts 2 and 4 nor their start values 3
// and 5.
TEST_F(ResourcesTest, StoredSectionIsCompletedAndRepairedWhenApplied) {
    EconomyWorld world;
    // No Key2; Key1 stored as a standard record; Hard in a container of an
    // unknown class; Key3, which nothing runs, with an amount.
    world.RestartWithProfile(R"({"Profile": {"Resources": {"ResourceProfilesByType": {
        "Key3": {"TypeName": "ResourceProfile", "Profile": {"ResourceType": 8, "ResourceAmount": 9}},
        "Soft": {"TypeName": "ResourceProfile", "Profile": {"ResourceAmount": 70, "ResourceType": 1}},
        "Hard": {"TypeName": "GoldProfile", "Profile": {"ResourceType": 2, "ResourceAmount": 4}},
        "Key1": {"TypeName": "ResourceProfile", "Profile": {"ResourceType": 6, "ResourceAmount": 2}}}}}})");
    auto& resources = world.Resources();
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Soft), 70) << "keys are read in any order";
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Key2), 1) << "a missing kind starts at its start value";
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Key1), 0) << "a rejected record goes on from 0";
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Hard), 0);
    EXPECT_EQ(_log.CountErrors("[ResourceRestorableController] Profile type is wrong!"), 1);
    EXPECT_EQ(_log.CountErrors("[ResourceStandardController] Profile type is wrong!"), 1);

    // The repaired kinds count and tick like any other.
    resources.AddResource(ResourceType::Hard, 6);
    // A frame of one full period gives the repaired Key1 its first key and restarts the countdown,
    // so 60.0 is the TimeLeft saved below.
    world.RunFrame(60.0f);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Key1), 1);

    world.Save();
    const auto saved = world.SavedSections().at("Resources").at("ResourceProfilesByType");
    std::vector<std::string> kinds;
    for (const auto& [kind, container] : saved.items()) kinds.push_back(kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"Key3", "Soft", "Hard", "Key1", "Experience", "AwakeningToken",
                                               "EnhancementToken", "Key2"}))
        << "missing kinds are appended in the fixed order";
    EXPECT_EQ(saved.at("Key3").at("Profile").at("ResourceAmount"), 9) << "kinds nothing runs are written back";
    EXPECT_EQ(saved.at("Hard").at("TypeName"), "ResourceProfile");
    EXPECT_EQ(saved.at("Hard").at("Profile").at("ResourceAmount"), 6);
    EXPECT_EQ(saved.at("Key1").at("TypeName"), "ResourceRestorableProfile");
    EXPECT_EQ(saved.at("Key1").at("Profile").at("TimeLeft"), 60.0);
}

TEST_F(ResourcesTest, KindWithoutModelStaysUsableFromZero) {
    auto documents = EconomyTests::DefaultDocuments();
    // The restorable models shrink to Key1's, and the resource list below keeps only Soft and
    // Key1, so the other five of the seven kinds have no model.
    documents["ResourceModelRestorable"] =
        R"([{"configId": "model_key1", "startValue": 3, "type": 6, "restoreValue": 1, "restoreTime": 60}])";
    documents["ResourceData"] = R"([
        {"configId": "resource_soft", "configIdResourceModel": "model_soft"},
        {"configId": "resource_key1", "configIdResourceModel": "model_key1"}])";
    EconomyWorld world(documents);
    auto& resources = world.Resources();
    EXPECT_EQ(_log.CountErrors("Model type is wrong!"), 5) << "Hard, Experience, both tokens and Key2";
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Key2), 0);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Hard), 0);
    resources.AddResource(ResourceType::Key2, 2);
    EXPECT_TRUE(resources.TrySubtractResource(ResourceType::Key2, 1));
    // Key1 goes from 3 to 4 in this same frame, which shows that time did pass while Key2 stayed
    // at 2 - 1 = 1.
    world.RunFrame(3600.0f);
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Key2), 1) << "nothing to restore without a model";
    EXPECT_EQ(resources.GetResourceAmount(ResourceType::Key1), 4);
}

}  // namespace
