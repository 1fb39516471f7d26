/*
 * Covers how a signal bus delivers, orders and removes subscriptions, above all when handlers
 * change them in the middle of a firing. Subscribers are called in order of subscription, per
 * signal type. Recorders write each call to one shared list, so a test can check order and count
 * together. Removals take effect at once, additions wait for the next firing of the type, and a
 * type cannot be fired again from within its own handlers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/signals/LevelSignals.h"
#include "core/signals/SignalBus.h"
#include "core/signals/UpdateSignals.h"
#include "core/signals/WindowSignals.h"

namespace {

using namespace Game::Signals;
using Level = LevelSignals::LevelIncreased;
using Update = UpdateSignals::Update;
using Open = WindowSignals::Open;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Records every call as "<name>:<level>".
class Recorder {
public:
    Recorder(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}

    void OnLevel(const Level& signal) { _calls.push_back(_name + ":" + std::to_string(signal.CurrentLevel)); }
    void OnUpdate(const Update&) { _calls.push_back(_name + ":update"); }

    // Builds a new action on each call. Two of them compare equal because they bind the same
    // object and method, which is what lets Unsubscribe find the earlier one.
    SignalAction<Level> LevelAction() { return {this, &Recorder::OnLevel}; }

private:
    std::string _name;
    // A reference, so that both recorders write into the fixture's list and their calls interleave
    // in true order.
    std::vector<std::string>& _calls;
};

class SignalBusTest : public testing::Test {
protected:
    // The list has to be declared before the recorders that refer to it.
    SignalBus _bus;
    std::vector<std::string> _calls;
    Recorder _a{"a", _calls};
    Recorder _b{"b", _calls};
};

TEST_F(SignalBusTest, CallsSubscribersInSubscriptionOrderIncludingDuplicates) {
    _bus.Subscribe<Level>(_a.LevelAction());
    _bus.Subscribe<Level>(_b.LevelAction());
    _bus.Subscribe<Level>(_a.LevelAction());
    _bus.Fire(Level(2));
    EXPECT_THAT(_calls, ElementsAre("a:2", "b:2", "a:2"));
}

TEST_F(SignalBusTest, FiringATypeWithoutSubscribersDoesNothing) {
    _bus.Subscribe<Level>(_a.LevelAction());
    _bus.Fire(Update());
    EXPECT_TRUE(_calls.empty());
}

TEST_F(SignalBusTest, UnsubscribeRemovesTheFirstEqualActionOnly) {
    _bus.Subscribe<Level>(_a.LevelAction());
    _bus.Subscribe<Level>(_b.LevelAction());
    _bus.Subscribe<Level>(_a.LevelAction());

    // A freshly made binding of the same function on the same object is equal.
    _bus.Unsubscribe<Level>({&_a, &Recorder::OnLevel});
    _bus.Fire(Level(1));
    EXPECT_THAT(_calls, ElementsAre("b:1", "a:1"));
}

TEST_F(SignalBusTest, LambdasAreUnsubscribedThroughACopyOfTheSameAction) {
    int calls = 0;
    SignalAction<Level> action = [&calls](const Level&) { ++calls; };
    _bus.Subscribe<Level>(action);
    // Each lambda expression has its own type, so the same text does not make an equal action.
    // This call removes nothing and raises no error, and the first firing still counts.
    _bus.Unsubscribe<Level>([&calls](const Level&) { ++calls; });  // another lambda: not equal
    _bus.Fire(Level(1));
    _bus.Unsubscribe<Level>(action);
    _bus.Fire(Level(2));
    EXPECT_EQ(calls, 1);
}

TEST_F(SignalBusTest, ASubscriptionRemovedDuringAFiringIsNotCalledAgain) {
    // Runs before b has had its turn, so b must be skipped in the firing already under way. In the
    // second firing the same call finds nothing left to remove.
    _bus.Subscribe<Level>([this](const Level&) { _bus.Unsubscribe<Level>(_b.LevelAction()); });
    _bus.Subscribe<Level>(_b.LevelAction());
    _bus.Subscribe<Level>(_a.LevelAction());
    _bus.Fire(Level(1));
    _bus.Fire(Level(2));
    EXPECT_THAT(_calls, ElementsAre("a:1", "a:2"));
}

TEST_F(SignalBusTest, AHandlerMayUnsubscribeItself) {
    SignalAction<Level> self;
    // The handler captures the variable by reference, so by the time it runs it can pass its own
    // action to Unsubscribe.
    self = [&](const Level& signal) {
        _calls.push_back("self:" + std::to_string(signal.CurrentLevel));
        _bus.Unsubscribe<Level>(self);
    };
    _bus.Subscribe<Level>(self);
    _bus.Subscribe<Level>(_a.LevelAction());
    _bus.Fire(Level(1));
    _bus.Fire(Level(2));
    // Removing the current entry must not make the walk skip a, its next neighbour.
    EXPECT_THAT(_calls, ElementsAre("self:1", "a:1", "a:2"));
}

TEST_F(SignalBusTest, SingleSubscriptionRunsOnTheFirstFiringOnly) {
    _bus.SubscribeSingle<Level>(_a.LevelAction());
    _bus.Fire(Level(1));
    _bus.Fire(Level(2));
    EXPECT_THAT(_calls, ElementsAre("a:1"));
}

TEST_F(SignalBusTest, SingleSubscriptionIsGoneEvenWhenItsCallbackFiresOrFails) {
    int singleCalls = 0;
    // The subscription must be gone before its callback runs: neither the nested firing nor the
    // exception may keep it alive for the second Level signal.
    _bus.SubscribeSingle<Level>([&](const Level&) {
        ++singleCalls;
        _bus.Fire(Open());
        throw std::runtime_error("single failed");
    });
    _bus.Subscribe<Open>([this](const Open&) { _calls.push_back("open"); });
    EXPECT_THROW(_bus.Fire(Level(1)), std::runtime_error);
    _bus.Fire(Level(2));
    EXPECT_EQ(singleCalls, 1);
    EXPECT_THAT(_calls, ElementsAre("open"));
}

// Each Unsubscribe undoes one Subscribe, inside a firing as outside.
TEST_F(SignalBusTest, SubscribedTwiceAndUnsubscribedTwiceLeavesNone) {
    // Both passes share one bus, so the first must leave no subscriptions behind for the second.
    for (const bool duringAFiring : {false, true}) {
        SCOPED_TRACE(duringAFiring ? "during a firing" : "between firings");
        _calls.clear();
        const SignalAction<Level> action = _a.LevelAction();
        _bus.Subscribe<Level>(action);
        _bus.Subscribe<Level>(action);
        if (duringAFiring) {
            // Removes both entries while the Level firing that led here is still in progress.
            // Being single, this handler disappears by itself.
            _bus.SubscribeSingle<Open>([&](const Open&) {
                _bus.Unsubscribe<Level>(action);
                _bus.Unsubscribe<Level>(action);
            });
            // Fires Open from inside a Level handler, which is allowed because the types differ.
            // It is registered under an owner so that it can be removed alone afterwards.
            _bus.Subscribe<Level>(&_b, [&](const Level&) { _bus.Fire(Open()); });
            _bus.Fire(Level(1));
            _bus.UnsubscribeAll(&_b);
            // Both entries for a had already run in this firing, since they were subscribed first;
            // only calls from the next firing matter.
            _calls.clear();
        } else {
            _bus.Unsubscribe<Level>(action);
            _bus.Unsubscribe<Level>(action);
        }
        _bus.Fire(Level(2));
        EXPECT_TRUE(_calls.empty()) << testing::PrintToString(_calls);
    }
}

TEST_F(SignalBusTest, UnsubscribeAllRemovesAnOwnersSubscriptionsOfEveryType) {
    // Only the address serves as the id, so any object will do.
    int owner = 0;
    _bus.Subscribe<Level>(&owner, _a.LevelAction());
    _bus.Subscribe<Update>(&owner, {&_a, &Recorder::OnUpdate});
    _bus.Subscribe<Level>(_b.LevelAction());
    _bus.Subscribe<Update>(&_b, {&_b, &Recorder::OnUpdate});

    _bus.UnsubscribeAll(&owner);
    _bus.Fire(Level(1));
    _bus.Fire(Update());
    EXPECT_THAT(_calls, ElementsAre("b:1", "b:update"));
}

TEST_F(SignalBusTest, UnsubscribeAllWithoutAnIdRemovesTheSubscriptionsMadeWithoutOne) {
    int owner = 0;
    _bus.Subscribe<Level>(&owner, _a.LevelAction());
    _bus.Subscribe<Level>(_b.LevelAction());
    _bus.SubscribeSingle<Level>(_b.LevelAction());
    // Null stands for subscriptions without an owner, ordinary and single alike. It is not a
    // wildcard: the one made with &owner stays.
    _bus.UnsubscribeAll(nullptr);
    _bus.Fire(Level(1));
    EXPECT_THAT(_calls, ElementsAre("a:1"));
}

TEST_F(SignalBusTest, FiringAnotherTypeFromAHandlerWorks) {
    _bus.Subscribe<Update>([this](const Update&) { _bus.Fire(Level(3)); });
    _bus.Subscribe<Level>(_a.LevelAction());
    _bus.Fire(Update());
    EXPECT_THAT(_calls, ElementsAre("a:3"));
}

TEST_F(SignalBusTest, FiringATypeFromItsOwnHandlerFailsInsideTheHandler) {
    std::string error;
    _bus.Subscribe<Level>([&](const Level&) {
        // The nested firing throws before it delivers anything. Since the handler catches the
        // error, the outer walk goes on and a receives level 1 but never level 5.
        try {
            _bus.Fire(Level(5));
        } catch (const std::logic_error& e) {
            error = e.what();
        }
    });
    _bus.Subscribe<Level>(_a.LevelAction());
    _bus.Fire(Level(1));
    EXPECT_EQ(error, "Events of type Game::Signals::LevelSignals::LevelIncreased already firing");
    EXPECT_THAT(_calls, ElementsAre("a:1"));
}

TEST_F(SignalBusTest, AFailingHandlerEndsTheWalkButLeavesTheTypeUsable) {
    bool fail = true;
    SignalAction<Level> marked = _b.LevelAction();
    _bus.Subscribe<Level>([&](const Level&) {
        // The removal comes before the exception and must hold even though the walk is cut short:
        // b is not called in the second firing either.
        _bus.Unsubscribe<Level>(marked);
        if (fail) {
            throw std::runtime_error("handler failed");
        }
    });
    _bus.Subscribe<Level>(marked);
    _bus.Subscribe<Level>(_a.LevelAction());

    EXPECT_THAT([&] { _bus.Fire(Level(1)); }, ThrowsMessage<std::runtime_error>(StrEq("handler failed")));
    fail = false;
    // Would be refused as already firing if the exception had left the type marked as in progress.
    _bus.Fire(Level(2));
    EXPECT_THAT(_calls, ElementsAre("a:2"));
}

TEST_F(SignalBusTest, ASubscriptionMadeDuringAFiringStartsWithTheNextOne) {
    bool subscribed = false;
    _bus.Subscribe<Level>([&](const Level&) {
        // Subscribes on the first firing only; otherwise a would be added again on each later one.
        if (!subscribed) {
            subscribed = true;
            _bus.Subscribe<Level>(_a.LevelAction());
            _bus.Subscribe<Level>(_b.LevelAction());
            // Takes back a subscription that is still waiting for the next firing, so b never
            // runs.
            _bus.Unsubscribe<Level>(_b.LevelAction());
        }
    });
    _bus.Fire(Level(1));
    _bus.Fire(Level(2));
    EXPECT_THAT(_calls, ElementsAre("a:2"));
}

TEST_F(SignalBusTest, RefusesAnEmptyAction) {
    // Fails on subscribing, so an empty action cannot surface later in the middle of a firing.
    EXPECT_THROW(_bus.Subscribe<Level>(SignalAction<Level>()), std::invalid_argument);
}

}  // namespace
