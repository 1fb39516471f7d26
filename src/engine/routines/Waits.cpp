/*
 * Decides when a suspended coroutine may go on. A setter starts a wait by recording its kind, the
 * current frame and whatever the condition needs; IsReady then tests that condition whenever it is
 * polled. The MakeTaskWaitAwaiter overloads turn the public wait descriptions into a filled slot
 * inside a ParkAwaiter, which hands the slot over for parking when the coroutine suspends. Setting
 * a slot again discards its former wait.
 */
#include "engine/routines/Waits.h"

#include "engine/time/Time.h"

namespace Engine {

namespace Detail {

namespace {

// Frame deltas are floats summed into a double clock; without a little slack
// a wait of 1 s at 50 fps would resume one frame late.
constexpr double TimeSlack = 1e-5;

}  // namespace

// Clears first so that no predicate, instruction or task of the former wait stays alive. For the
// same reason the setters must store their own data after this call, not before it.
void WaitSlot::Begin(Kind kind) {
    Clear();
    _kind = kind;
    _frame = Time::FrameCount();
}

void WaitSlot::Clear() {
    _kind = Kind::None;
    _predicate = nullptr;
    _custom = nullptr;
    _sharedCustom.reset();
    _task = Task<void>();
}

void WaitSlot::SetNextFrame() { Begin(Kind::Frame); }

void WaitSlot::SetScaledSeconds(float seconds) {
    Begin(Kind::ScaledTime);
    _until = Time::TimeSinceStartup() + static_cast<double>(seconds);
}

void WaitSlot::SetRealSeconds(float seconds) {
    Begin(Kind::RealTime);
    _until = Time::RealtimeSinceStartup() + static_cast<double>(seconds);
}

void WaitSlot::SetPredicate(std::function<bool()> predicate, bool readyValue) {
    Begin(Kind::Predicate);
    _predicate = std::move(predicate);
    _readyValue = readyValue;
}

// The instruction is not owned and must outlive the wait; the shared_ptr overload keeps it alive
// itself.
void WaitSlot::SetCustom(const CustomYieldInstruction* instruction) {
    Begin(Kind::Custom);
    _custom = instruction;
}

void WaitSlot::SetCustom(std::shared_ptr<const CustomYieldInstruction> instruction) {
    Begin(Kind::Custom);
    _sharedCustom = std::move(instruction);
    _custom = _sharedCustom.get();
}

void WaitSlot::SetTask(Task<void> task) {
    Begin(Kind::Task);
    _task = std::move(task);
}

void WaitSlot::SetNested() { Begin(Kind::Nested); }

bool WaitSlot::IsReady() const {
    // Holds back every kind until the frame after it began, so a wait of zero seconds or an
    // already true predicate still takes one frame: begun in frame 10, it is first tested in frame
    // 11.
    if (Time::FrameCount() <= _frame) return false;
    switch (_kind) {
        case Kind::None:
        case Kind::Frame:
            return true;
        case Kind::ScaledTime:
            // With _until at 11.0, a clock reading of 10.999995 counts as ready, while 10.99998
            // does not.
            return Time::TimeSinceStartup() + TimeSlack >= _until;
        case Kind::RealTime:
            return Time::RealtimeSinceStartup() + TimeSlack >= _until;
        case Kind::Predicate:
            return !_predicate || _predicate() == _readyValue;
        case Kind::Custom:
            return _custom == nullptr || !_custom->keepWaiting();
        case Kind::Task:
            // An empty task handle counts as ready, as it could never complete.
            return !_task.IsValid() || _task.IsCompleted();
        case Kind::Nested:
            return false;
    }
    return true;
}

}  // namespace Detail

Detail::ParkAwaiter MakeTaskWaitAwaiter(NextFrame) {
    Detail::WaitSlot slot;
    slot.SetNextFrame();
    return Detail::ParkAwaiter(std::move(slot));
}

Detail::ParkAwaiter MakeTaskWaitAwaiter(WaitForSeconds wait) {
    Detail::WaitSlot slot;
    slot.SetScaledSeconds(wait.seconds);
    return Detail::ParkAwaiter(std::move(slot));
}

Detail::ParkAwaiter MakeTaskWaitAwaiter(WaitForSecondsRealtime wait) {
    Detail::WaitSlot slot;
    slot.SetRealSeconds(wait.seconds);
    return Detail::ParkAwaiter(std::move(slot));
}

Detail::ParkAwaiter MakeTaskWaitAwaiter(WaitUntil wait) {
    Detail::WaitSlot slot;
    slot.SetPredicate(std::move(wait.predicate), true);
    return Detail::ParkAwaiter(std::move(slot));
}

Detail::ParkAwaiter MakeTaskWaitAwaiter(WaitWhile wait) {
    Detail::WaitSlot slot;
    slot.SetPredicate(std::move(wait.predicate), false);
    return Detail::ParkAwaiter(std::move(slot));
}

Detail::ParkAwaiter MakeTaskWaitAwaiter(const CustomYieldInstruction& wait) {
    Detail::WaitSlot slot;
    slot.SetCustom(&wait);
    return Detail::ParkAwaiter(std::move(slot));
}

}  // namespace Engine
