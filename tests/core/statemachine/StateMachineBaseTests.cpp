/*
 * Exercises a state machine with states that log every call made on them. The factory hands the
 * states over when the machine is constructed and keeps plain pointers to them, so a test can
 * steer a state while the machine runs it. Update runs the current state first and only then asks
 * whether it may exit, moving on to the state named by its next id. Aborting leaves the machine
 * idle until the next ChangeState.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/statemachine/StateMachineBase.h"
#include "engine/platform/Debug.h"

namespace {

using namespace Game::Common::StateMachine;
using testing::ElementsAre;
using testing::IsEmpty;

// Records every call as "<id>.<call>".
class RecordingState : public IState {
public:
    RecordingState(int id, int nextId, std::vector<std::string>& calls) : _id(id), _nextId(nextId), _calls(calls) {}

    int StateId() const override { return _id; }
    int NextStateId() const override { return _nextId; }
    bool CanExitState() const override { return CanExit; }
    void Enter(void* stateData) override {
        EnteredWith = stateData;
        Record("enter");
    }
    void Update() override {
        Record("update");
        // Most tests set no hook, and calling an empty std::function would throw.
        if (DuringUpdate) DuringUpdate();
    }
    void Exit() override { Record("exit"); }
    void Abort() override { Record("abort"); }

    // False by default, so a state stays current until a test allows it to leave.
    bool CanExit = false;
    std::function<void()> DuringUpdate;
    void* EnteredWith = nullptr;

private:
    void Record(const char* call) { _calls.push_back(std::to_string(_id) + "." + call); }

    int _id;
    int _nextId;
    std::vector<std::string>& _calls;
};

class Factory : public IStatesFactory {
public:
    explicit Factory(std::vector<std::pair<int, int>> idsAndNext) : _idsAndNext(std::move(idsAndNext)) {}

    std::vector<std::unique_ptr<IState>> GetAvailableStates() override {
        std::vector<std::unique_ptr<IState>> states;
        for (auto [id, next] : _idsAndNext) {
            // The states write into the factory's Calls by reference, so the factory has to
            // outlive them.
            auto state = std::make_unique<RecordingState>(id, next, Calls);
            // Ownership moves out with the returned vector; this pointer is valid only while the
            // machine keeps the state.
            Made.push_back(state.get());
            states.push_back(std::move(state));
        }
        return states;
    }

    std::vector<std::string> Calls;
    std::vector<RecordingState*> Made;

private:
    std::vector<std::pair<int, int>> _idsAndNext;
};

class StateMachineBaseTest : public testing::Test {
protected:
    void SetUp() override {
        _sink = Engine::Debug::AddSink([this](Engine::LogLevel level, std::string_view line) {
            // Other log levels are ignored, so only real errors reach the expected list.
            if (level == Engine::LogLevel::Error) {
                _errors.emplace_back(line);
            }
        });
    }
    // The sink captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { Engine::Debug::RemoveSink(_sink); }

    // State 0 leads to 1 and state 1 back to 0, so here the index in Made equals the id. The
    // factory comes before the machine because the machine needs it on construction, and it is
    // also destroyed after it.
    Factory _factory{{{0, 1}, {1, 0}}};
    StateMachineBase _machine{_factory};
    std::vector<std::string> _errors;
    int _sink = 0;
};

TEST_F(StateMachineBaseTest, ChangeStateExitsTheOldStateAndEntersTheNewWithTheStateData) {
    int data = 0;
    _machine.SetStateData(&data);
    _machine.ChangeState(0);
    _machine.ChangeState(1);
    EXPECT_THAT(_factory.Calls, ElementsAre("0.enter", "0.exit", "1.enter"));
    // The pointer is passed on unchanged and was set once, before the first change, yet it still
    // reaches the second state.
    EXPECT_EQ(_factory.Made[1]->EnteredWith, &data);
}

TEST_F(StateMachineBaseTest, ChangingToTheCurrentStateReentersIt) {
    _machine.ChangeState(0);
    _machine.ChangeState(0);
    // The current state gets no special treatment: a change to it runs a full exit and enter.
    EXPECT_THAT(_factory.Calls, ElementsAre("0.enter", "0.exit", "0.enter"));
}

TEST_F(StateMachineBaseTest, AnUnknownIdIsLoggedOnceAndChangesNothing) {
    _machine.ChangeState(0);
    _machine.ChangeState(7);
    // State 0 was not exited by the failed change, so it still receives updates.
    _machine.Update();
    EXPECT_THAT(_errors, ElementsAre("[StateMachineBase] There is no state with id \"7\""));
    EXPECT_THAT(_factory.Calls, ElementsAre("0.enter", "0.update"));
}

TEST_F(StateMachineBaseTest, AStateReadyToExitAtEnterIsLeftAfterItsFirstUpdate) {
    // Entering does not test CanExit. The state gets one update, and then exit and the next enter
    // follow within that same call.
    _factory.Made[0]->CanExit = true;
    _machine.ChangeState(0);
    EXPECT_THAT(_factory.Calls, ElementsAre("0.enter"));
    _machine.Update();
    EXPECT_THAT(_factory.Calls, ElementsAre("0.enter", "0.update", "0.exit", "1.enter"));
    // The new state's first update comes with the next call.
    _machine.Update();
    EXPECT_EQ(_factory.Calls.back(), "1.update");
}

TEST_F(StateMachineBaseTest, AbortLeavesWithoutExitAndStopsTheMachine) {
    // Abort and update are both harmless without a current state and call nothing.
    _machine.AbortCurrentState();  // idle: nothing to abort
    _machine.Update();
    EXPECT_THAT(_factory.Calls, IsEmpty());

    _machine.ChangeState(0);
    _machine.AbortCurrentState();
    _machine.Update();
    EXPECT_THAT(_factory.Calls, ElementsAre("0.enter", "0.abort"));
    EXPECT_EQ(_machine.CurrentState(), nullptr);

    // An abort is not final: the machine accepts a new state, and the aborted one gets no late
    // exit.
    _machine.ChangeState(1);
    EXPECT_EQ(_factory.Calls.back(), "1.enter");
}

TEST_F(StateMachineBaseTest, AStateThatAbortsItsMachineDuringUpdateEndsTheStep) {
    _factory.Made[0]->CanExit = true;
    // The abort happens while the machine is still inside its own Update. Although the state could
    // exit, the machine must notice that it is no longer current and neither call its exit nor
    // enter state 1.
    _factory.Made[0]->DuringUpdate = [this] { _machine.AbortCurrentState(); };
    _machine.ChangeState(0);
    _machine.Update();
    EXPECT_THAT(_factory.Calls, ElementsAre("0.enter", "0.update", "0.abort"));
    EXPECT_EQ(_machine.CurrentState(), nullptr);
}

TEST(StateMachineBase, RefusesTwoStatesWithTheSameId) {
    // The entries differ only in their next id. With one id for both, ChangeState(3) would be
    // ambiguous, so construction fails.
    Factory factory{{{3, 0}, {3, 1}}};
    EXPECT_THROW(StateMachineBase{factory}, std::invalid_argument);
}

}  // namespace
