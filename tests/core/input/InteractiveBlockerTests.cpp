/*
 * Runs scripted block and unblock steps through one blocker and compares the signals on the bus
 * with the expected list. The fixture registers a bus in a scoped locator, which is how the
 * blocker reaches it, and records the signals as text. A signal is due only when the set of owners
 * turns from empty to non-empty or back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input/InteractiveBlocker.h"
#include "core/services/ScopedServiceLocator.h"
#include "core/signals/InteractiveSignals.h"
#include "core/signals/SignalBus.h"
#include "support/CaseName.h"

namespace {

using Game::Interactive::InteractiveBlocker;
using namespace Game::Signals;

// One step: 'B' blocks, 'U' unblocks, with the owner's letter.
struct BlockerCase {
    std::string name;
    std::vector<std::string> steps;       // "Ba", "Ua", ...
    std::vector<std::string> signals;     // what the bus saw, in order
    bool blockedAtEnd = false;
};
void PrintTo(const BlockerCase& c, std::ostream* os) { *os << c.name; }

class InteractiveBlockerTest : public testing::TestWithParam<BlockerCase> {
protected:
    void SetUp() override {
        // The owner set is static and shared by all blockers, so owners left by an earlier case
        // would suppress the first Block signal here.
        InteractiveBlocker::Blockers.clear();
        _locator.Locator().Register<ISignalBus>(&_bus);
        _bus.Subscribe<InteractiveSignals::Block>([this](const InteractiveSignals::Block&) { _seen.push_back("Block"); });
        _bus.Subscribe<InteractiveSignals::Unblock>(
            [this](const InteractiveSignals::Unblock&) { _seen.push_back("Unblock"); });
    }
    void TearDown() override { InteractiveBlocker::Blockers.clear(); }

    Game::Services::ScopedServiceLocator _locator;
    SignalBus _bus;
    std::vector<std::string> _seen;
    // Only the addresses of these elements matter: each one is a distinct owner key.
    char _owners[3] = {'a', 'b', 'c'};
};

TEST_P(InteractiveBlockerTest, SignalsOnlyTheTransitionsOfTheBlockerSet) {
    InteractiveBlocker blocker;
    for (const std::string& step : GetParam().steps) {
        // The second letter picks the owner: "Ub" gives 'b' - 'a' = 1, so the address of
        // _owners[1].
        const void* owner = &_owners[step[1] - 'a'];
        if (step[0] == 'B') {
            blocker.Block(owner);
        } else {
            blocker.Unblock(owner);
        }
    }
    EXPECT_EQ(_seen, GetParam().signals);
    EXPECT_EQ(blocker.IsBlocked(), GetParam().blockedAtEnd);
}

// In the last case a and b block, b leaves, and c was never in the set. Owner a still holds the
// block, so no Unblock is seen.
INSTANTIATE_TEST_SUITE_P(
    Steps, InteractiveBlockerTest,
    testing::Values(BlockerCase{"NestedOwnersBlockOnceAndUnblockOnce", {"Ba", "Bb", "Ua", "Ub"}, {"Block", "Unblock"}, false},
                    BlockerCase{"StrangerUnblockFiresNothing", {"Uc"}, {}, false},
                    BlockerCase{"SameOwnerTwiceCountsOnce", {"Ba", "Ba", "Ua"}, {"Block", "Unblock"}, false},
                    BlockerCase{"OneOwnerLeftKeepsTheBlock", {"Ba", "Bb", "Ub", "Uc"}, {"Block"}, true}),
    TestSupport::CaseName());

}  // namespace
