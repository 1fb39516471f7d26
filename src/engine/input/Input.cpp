/*
 * Collects pointer, key and text events in a pending batch and turns that batch into readable
 * state when ApplyQueued runs. Queueing changes nothing the getters report; ApplyQueued first
 * clears the per-frame results, then swaps the batch out and replays it in order. Held keys,
 * active pointers and the last position carry over between frames, while key-down flags, typed
 * text, lifted fingers and the event list last until the next ApplyQueued. The shared state has no
 * locking, so calls must not overlap across threads.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <bitset>


namespace Engine {
namespace {

enum class QueuedKind { Pointer, KeyDown, KeyUp, Text };

// Only the fields that match kind are meaningful. Text is an offset and length into the batch's
// shared string, because a view could dangle when that string grows.
struct QueuedEvent {
    QueuedKind kind = QueuedKind::Pointer;
    PointerEvent pointer{};
    Key key = Key::None;
    std::size_t textBegin = 0;
    std::size_t textLength = 0;
};

struct ActivePointer {
    int id = 0;
    Vector2 position{};
};

constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);

struct InputState {
    std::vector<QueuedEvent> pending;
    std::string pendingText;
    std::vector<QueuedEvent> applying;  // swapped with pending so capacity is reused
    std::string applyingText;
    std::bitset<KeyCount> held;
    std::bitset<KeyCount> downThisFrame;
    std::vector<ActivePointer> pointers;
    // Kept apart from pointers, since a lifted finger has already left that list but still counts
    // as a touch.
    int fingersLiftedThisFrame = 0;
    std::vector<PointerEvent> eventsThisFrame;
    std::string textThisFrame;
    Vector2 lastPosition{};
    Input::PointerRouter router = nullptr;
};

InputState& State() {
    static InputState state;
    return state;
}

void Enqueue(const QueuedEvent& event) { State().pending.push_back(event); }

void QueuePointer(PointerEventType type, float x, float y, int pointerId) {
    QueuedEvent event;
    event.kind = QueuedKind::Pointer;
    event.pointer = PointerEvent{type, Vector2(x, y), pointerId};
    Enqueue(event);
}

// Updates the pointer list before it records and forwards the event, so the router already sees
// the effect through the getters: during an Up, IsPointerDown is false for that id.
void ApplyPointer(InputState& s, const PointerEvent& event) {
    auto it = std::find_if(s.pointers.begin(), s.pointers.end(),
                           [&](const ActivePointer& p) { return p.id == event.pointerId; });
    switch (event.type) {
        case PointerEventType::Down:
            // A second Down for a listed id only moves it, which keeps ids unique and lets one Up
            // remove the pointer.
            if (it == s.pointers.end()) {
                s.pointers.push_back({event.pointerId, event.position});
            } else {
                it->position = event.position;
            }
            break;
        case PointerEventType::Move:
            if (it != s.pointers.end()) it->position = event.position;
            break;
        case PointerEventType::Up:
            if (it != s.pointers.end()) {
                s.pointers.erase(it);
                // Reads the id from the event because erase has invalidated the iterator. An Up
                // without an earlier Down adds no touch.
                if (event.pointerId != Input::MousePointerId) ++s.fingersLiftedThisFrame;
            }
            break;
    }
    // Runs for unmatched events too, so a mouse moving with no button down still updates
    // PointerPosition.
    s.lastPosition = event.position;
    s.eventsThisFrame.push_back(event);
    if (s.router != nullptr) s.router(event);
}

std::size_t KeyIndex(Key key) { return static_cast<std::size_t>(key); }

}  // namespace

void Input::QueuePointerDown(float x, float y, int pointerId) { QueuePointer(PointerEventType::Down, x, y, pointerId); }
void Input::QueuePointerMove(float x, float y, int pointerId) { QueuePointer(PointerEventType::Move, x, y, pointerId); }
void Input::QueuePointerUp(float x, float y, int pointerId) { QueuePointer(PointerEventType::Up, x, y, pointerId); }

void Input::QueueKeyDown(Key key) {
    QueuedEvent event;
    event.kind = QueuedKind::KeyDown;
    event.key = key;
    Enqueue(event);
}

void Input::QueueKeyUp(Key key) {
    QueuedEvent event;
    event.kind = QueuedKind::KeyUp;
    event.key = key;
    Enqueue(event);
}

void Input::QueueText(std::string_view utf8) {
    if (utf8.empty()) return;
    InputState& s = State();
    QueuedEvent event;
    event.kind = QueuedKind::Text;
    // The size before appending is where this piece starts: after "ab", queueing "cde" stores
    // begin 2 and length 3.
    event.textBegin = s.pendingText.size();
    event.textLength = utf8.size();
    s.pendingText.append(utf8);
    Enqueue(event);
}

bool Input::GetKeyDown(Key key) {
    const std::size_t index = KeyIndex(key);
    // The range test comes first because bitset::test throws for an index outside the set, such as
    // Key::Count.
    return index < KeyCount && State().downThisFrame.test(index);
}

bool Input::GetKeyDownByName(std::string_view name) {
    const auto key = Engine::KeyFromName(name);
    return key && GetKeyDown(*key);
}

bool Input::GetKey(Key key) {
    const std::size_t index = KeyIndex(key);
    return index < KeyCount && State().held.test(index);
}

int Input::TouchCount() {
    int count = State().fingersLiftedThisFrame;
    for (const ActivePointer& p : State().pointers) {
        if (p.id != MousePointerId) ++count;
    }
    return count;
}

bool Input::IsPointerDown(int pointerId) {
    const auto& pointers = State().pointers;
    return std::any_of(pointers.begin(), pointers.end(), [&](const ActivePointer& p) { return p.id == pointerId; });
}

Vector2 Input::PointerPosition() { return State().lastPosition; }
const std::string& Input::TextThisFrame() { return State().textThisFrame; }
const std::vector<PointerEvent>& Input::PointerEventsThisFrame() { return State().eventsThisFrame; }
void Input::SetPointerRouter(PointerRouter router) { State().router = router; }

void Input::ApplyQueued() {
    InputState& s = State();
    s.downThisFrame.reset();
    s.eventsThisFrame.clear();
    s.textThisFrame.clear();
    s.fingersLiftedThisFrame = 0;
    // Events queued while these are applied (by handlers) wait for the next frame.
    s.applying.clear();
    s.applyingText.clear();
    // Events and text are swapped as a pair, since the offsets are valid only in the string they
    // were measured against.
    std::swap(s.applying, s.pending);
    std::swap(s.applyingText, s.pendingText);
    for (const QueuedEvent& event : s.applying) {
        switch (event.kind) {
            case QueuedKind::Pointer:
                ApplyPointer(s, event.pointer);
                break;
            case QueuedKind::KeyDown:
                if (KeyIndex(event.key) < KeyCount) {
                    // Separate from held, so a press and release in the same batch still reads as
                    // down this frame while GetKey is false.
                    s.downThisFrame.set(KeyIndex(event.key));
                    s.held.set(KeyIndex(event.key));
                }
                break;
            case QueuedKind::KeyUp:
                if (KeyIndex(event.key) < KeyCount) s.held.reset(KeyIndex(event.key));
                break;
            case QueuedKind::Text:
                s.textThisFrame.append(s.applyingText, event.textBegin, event.textLength);
                break;
        }
    }
}

// Drops queued events along with the state; the router stays installed.
void Input::ResetForTests() {
    InputState& s = State();
    s.pending.clear();
    s.pendingText.clear();
    s.applying.clear();
    s.applyingText.clear();
    s.held.reset();
    s.downThisFrame.reset();
    s.pointers.clear();
    s.fingersLiftedThisFrame = 0;
    s.eventsThisFrame.clear();
    s.textThisFrame.clear();
    s.lastPosition = {};
}

}  // namespace Engine
