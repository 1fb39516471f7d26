/*
 * Runs one frame as a fixed sequence of component updates and registered handlers, and delivers
 * pause, focus and quit events. Handlers and listeners sit in lists inside one shared state, where
 * a single counter issues their tokens. Removing one marks its entry, which is erased once no list
 * is running, so handlers may add or remove handlers while a list is being walked. Queued
 * application events go out after a frame's Input phase, whereas the Deliver calls act at once.
 */
#include "engine/loop/FrameLoop.h"

#include <array>
#include <exception>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "engine/loop/EngineModules.h"
#include "engine/platform/Debug.h"
#include "engine/scene/ComponentRuntime.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

// Entries are held by pointer so a handler may add handlers while it runs.
template <class Fn>
struct Entry {
    int token;
    Fn fn;
    // RunList skips the entry once this is set. The entry stays alive meanwhile, so a handler can
    // remove itself while its function is executing.
    bool removed = false;
    const char* name = "";
};

template <class Fn>
using EntryList = std::vector<std::unique_ptr<Entry<Fn>>>;

enum class AppEventKind { Pause, Focus, Quit };

struct AppEvent {
    AppEventKind kind;
    bool flag;
};

// More steps than this in one frame are dropped rather than run late.
constexpr int kMaxFixedStepsPerFrame = 250;

struct LoopState {
    std::array<EntryList<FrameLoop::Handler>, static_cast<std::size_t>(FramePhase::Count)> phases;
    EntryList<FrameLoop::FlagHandler> pauseListeners;
    EntryList<FrameLoop::FlagHandler> focusListeners;
    EntryList<FrameLoop::Handler> quitListeners;
    std::vector<AppEvent> queued;
    std::vector<AppEvent> delivering;
    int nextToken = 1;
    // A depth rather than a flag, because a handler can deliver an event that runs another list
    // inside the first.
    int running = 0;
    bool needsPrune = false;
    double fixedAccumulator = 0.0;
    bool quitRequested = false;
};

// The engine modules come first in their phases, whichever of them is used
// first and whatever else registers before the first frame.
LoopState* StartLoop() {
    auto* state = new LoopState();
    for (const EngineModules::Step& step : EngineModules::Steps()) {
        // Pushes directly instead of using Add, which would call State() again while its static is
        // still being initialised.
        auto& list = state->phases[static_cast<std::size_t>(step.phase)];
        list.push_back(std::make_unique<Entry<FrameLoop::Handler>>(
            Entry<FrameLoop::Handler>{state->nextToken++, step.run, false, step.name}));
    }
    return state;
}

LoopState& State() {
    // Never deleted, so the lists remain usable while other statics are destroyed at exit.
    static LoopState* state = StartLoop();
    return *state;
}

template <class Fn>
int Add(EntryList<Fn>& list, Fn fn) {
    LoopState& s = State();
    const int token = s.nextToken++;
    list.push_back(std::make_unique<Entry<Fn>>(Entry<Fn>{token, std::move(fn)}));
    return token;
}

template <class Fn>
bool MarkRemoved(EntryList<Fn>& list, int token) {
    for (auto& e : list) {
        if (e->token == token && !e->removed) {
            e->removed = true;
            return true;
        }
    }
    return false;
}

template <class Fn>
void Prune(EntryList<Fn>& list) {
    std::erase_if(list, [](const auto& e) { return e->removed; });
}

void PruneAll() {
    LoopState& s = State();
    // Erasing during a run would shift the indices RunList walks and could destroy a function that
    // is executing.
    if (!s.needsPrune || s.running > 0) return;
    for (auto& list : s.phases) Prune(list);
    Prune(s.pauseListeners);
    Prune(s.focusListeners);
    Prune(s.quitListeners);
    s.needsPrune = false;
}

template <class Fn, class... Args>
void RunList(EntryList<Fn>& list, Args... args) {
    LoopState& s = State();
    ++s.running;
    // Walks by index and re-reads the size, as an added handler may reallocate the vector; that
    // new handler then runs in this same pass.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Entry<Fn>* e = list[i].get();
        if (e->removed) continue;
        try {
            e->fn(args...);
        } catch (const std::exception& ex) {
            Debug::LogError(fmt::format("Frame handler failed: {0}", ex.what()));
        }
    }
    --s.running;
}

void RunPhase(FramePhase phase) { RunList(State().phases[static_cast<std::size_t>(phase)]); }

void Deliver(const AppEvent& event) {
    LoopState& s = State();
    switch (event.kind) {
        case AppEventKind::Pause:
            ComponentRuntime::DeliverPause(event.flag);
            RunList(s.pauseListeners, event.flag);
            break;
        case AppEventKind::Focus:
            ComponentRuntime::DeliverFocus(event.flag);
            RunList(s.focusListeners, event.flag);
            break;
        case AppEventKind::Quit:
            // Set before the listeners run, so QuitRequested is already true inside them.
            s.quitRequested = true;
            ComponentRuntime::DeliverQuit();
            RunList(s.quitListeners);
            break;
    }
}

void DeliverQueued() {
    LoopState& s = State();
    if (s.queued.empty()) return;
    // The delivering list is empty here, so the swap empties the queue. Events queued by a
    // listener land in queued and wait for the next frame without disturbing the loop.
    std::swap(s.queued, s.delivering);
    for (const AppEvent& e : s.delivering) Deliver(e);
    s.delivering.clear();
}

void RunFixedSteps() {
    LoopState& s = State();
    // With a fixed step of 0.02 s, an accumulated 0.05 s runs two steps and carries 0.01 s into
    // the next frame.
    s.fixedAccumulator += Time::DeltaTime();
    // A little slack so 0.02 s worth of float deltas does not miss its step.
    constexpr double kSlack = 1e-6;
    int steps = 0;
    while (s.fixedAccumulator + kSlack >= Time::FixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        s.fixedAccumulator -= Time::FixedDeltaTime;
        ++steps;
        Time::SetInFixedStep(true);
        ComponentRuntime::RunFixedUpdate();
        RunPhase(FramePhase::FixedSteps);
        Time::SetInFixedStep(false);
    }
    // With a step of 0.02 s the cap equals 5 s: a 6 s delta runs 250 steps and the last second is
    // dropped, so later frames need not catch up.
    if (steps == kMaxFixedStepsPerFrame && s.fixedAccumulator > Time::FixedDeltaTime) {
        s.fixedAccumulator = 0.0;
    }
    // The slack can let a step run slightly early and leave a tiny negative rest, such as
    // 0.0199995 - 0.02.
    if (s.fixedAccumulator < 0.0) s.fixedAccumulator = 0.0;
}

}  // namespace

int FrameLoop::AddHandler(FramePhase phase, Handler handler) {
    return Add(State().phases[static_cast<std::size_t>(phase)], std::move(handler));
}

int FrameLoop::AddFixedStepListener(Handler handler) { return AddHandler(FramePhase::FixedSteps, std::move(handler)); }

int FrameLoop::AddPauseListener(FlagHandler handler) { return Add(State().pauseListeners, std::move(handler)); }

int FrameLoop::AddFocusListener(FlagHandler handler) { return Add(State().focusListeners, std::move(handler)); }

int FrameLoop::AddQuitListener(Handler handler) { return Add(State().quitListeners, std::move(handler)); }

void FrameLoop::RemoveHandler(int token) {
    LoopState& s = State();
    bool found = false;
    // MarkRemoved stands left of || so that it is called for each list even after a match. An
    // unknown or already removed token changes nothing.
    for (auto& list : s.phases) found = MarkRemoved(list, token) || found;
    found = MarkRemoved(s.pauseListeners, token) || found;
    found = MarkRemoved(s.focusListeners, token) || found;
    found = MarkRemoved(s.quitListeners, token) || found;
    if (found) s.needsPrune = true;
    PruneAll();
}

// Handlers added through AddHandler have no name and appear as empty strings.
std::vector<std::string> FrameLoop::HandlerNames(FramePhase phase) {
    std::vector<std::string> names;
    for (const auto& e : State().phases[static_cast<std::size_t>(phase)]) {
        if (!e->removed) names.emplace_back(e->name);
    }
    return names;
}

// Time is set first so the phases read this frame's delta. Queued events follow Input, so one
// queued by an input handler is delivered in the same frame.
void FrameLoop::RunFrame(float unscaledDelta, double realtimeNow) {
    Time::BeginFrame(unscaledDelta, realtimeNow);

    RunPhase(FramePhase::Input);
    DeliverQueued();
    SceneManager::PollLoads();

    RunFixedSteps();

    ComponentRuntime::RunUpdate();
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Animation);
    ComponentRuntime::RunLateUpdate();
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::Draw);
    RunPhase(FramePhase::EndOfFrame);

    ComponentRuntime::FlushDestroyed();
    RunPhase(FramePhase::Destroy);
    // Sweeps entries that were removed while a list was running.
    PruneAll();
}

void FrameLoop::QueuePause(bool paused) { State().queued.push_back({AppEventKind::Pause, paused}); }
void FrameLoop::QueueFocus(bool hasFocus) { State().queued.push_back({AppEventKind::Focus, hasFocus}); }
void FrameLoop::QueueQuit() { State().queued.push_back({AppEventKind::Quit, false}); }

void FrameLoop::DeliverPause(bool paused) { Deliver({AppEventKind::Pause, paused}); }
void FrameLoop::DeliverFocus(bool hasFocus) { Deliver({AppEventKind::Focus, hasFocus}); }
void FrameLoop::DeliverQuit() { Deliver({AppEventKind::Quit, false}); }

bool FrameLoop::QuitRequested() { return State().quitRequested; }
// Sets the flag alone: quit listeners and components are not told.
void FrameLoop::RequestQuit() { State().quitRequested = true; }

// Registered handlers, listeners and the token counter survive the reset.
void FrameLoop::ResetForTests() {
    LoopState& s = State();
    SceneManager::Reset();
    ComponentRuntime::Reset();
    Time::Reset();
    s.queued.clear();
    s.fixedAccumulator = 0.0;
    s.quitRequested = false;
}

}  // namespace Engine
