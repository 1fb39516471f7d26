/*
 * Drives two kinds of coroutine from one global state: routines, held as entries that own their
 * root frame, and task coroutines, held as bare handles that are either posted for resumption or
 * parked on a wait. Start runs a routine to its first wait, and Tick then polls the waits and
 * resumes what is ready. Stopping merely marks an entry; Sweep destroys frames and compacts the
 * list when nothing is being resumed. That delay lets a routine stop itself and keeps entry
 * indexes valid during a tick.
 */
#include "engine/routines/RoutineScheduler.h"

#include <vector>

#include <fmt/format.h>

#include "engine/platform/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

struct Entry {
    std::uint64_t id = 0;
    Routine::Handle root;
    Handle<Component> owner;
    bool hasOwner = false;
    // Set on a stop and on normal completion alike; the frame may outlive it until the next
    // effective Sweep.
    bool stopped = false;
};

struct Parked {
    std::coroutine_handle<> handle;
    Detail::WaitSlot slot;
};

struct State {
    std::vector<Entry> entries;
    std::vector<Parked> parked;
    std::vector<std::coroutine_handle<>> posted;
    // Holds the batch being resumed, apart from `posted`, which resumed code may append to.
    // Swapping the two reuses their storage.
    std::vector<std::coroutine_handle<>> draining;
    std::uint64_t nextId = 1;
    int depth = 0;  // resumes under way; frames are not destroyed meanwhile
    bool ticking = false;
};

State& S() {
    static State state = [] {
        State fresh;
        fresh.entries.reserve(64);
        fresh.parked.reserve(16);
        fresh.posted.reserve(16);
        fresh.draining.reserve(16);
        return fresh;
    }();
    return state;
}

bool Busy() { return S().depth > 0 || S().ticking; }

// Follows the nested routines down to the one that is actually waiting; its promise holds the wait
// to poll.
Routine::Handle Innermost(Routine::Handle root) {
    Routine::Handle h = root;
    while (h.promise().child) h = h.promise().child;
    return h;
}

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void ReportError(const Entry& entry, const std::exception_ptr& error) {
    std::string where;
    if (entry.hasOwner && entry.owner) where = fmt::format(" of {0}", entry.owner->ObjectName());
    Debug::LogError(fmt::format("Routine{0} stopped by an exception: {1}", where, Describe(error)));
}

bool OwnerGone(const Entry& entry) {
    if (!entry.hasOwner) return false;
    Component* owner = entry.owner.Get();
    if (owner == nullptr || !owner->IsAlive() || owner->IsDestroyRequested()) return true;
    // A pending destruction anywhere above counts as destroyed already.
    for (const SceneObject* o = &owner->GetSceneObject(); o != nullptr; o = o->Parent()) {
        if (!o->IsAlive() || o->IsDestroyRequested()) return true;
    }
    // Inactivity ends a routine for good; activating the object again does not bring it back.
    return !owner->GetSceneObject().ActiveInHierarchy();
}

void DestroyFrame(Entry& entry) {
    // The root is detached first, because destructors in the frame may call the scheduler and
    // reach Sweep again, which would otherwise destroy the same frame twice. Nested frames go with
    // the root through the promise destructors.
    Routine::Handle root = std::exchange(entry.root, {});
    entry.stopped = true;
    if (root) root.destroy();
}

// Destroys stopped routines once no resume is under way.
void Sweep() {
    if (Busy()) return;
    auto& entries = S().entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].stopped && entries[i].root) DestroyFrame(entries[i]);
    }
    // Closes the gaps while keeping the start order, which is also the polling order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].stopped) {
            if (kept != i) entries[kept] = std::move(entries[i]);
            ++kept;
        }
    }
    entries.resize(kept);
}

// Resumes the innermost routine of an entry, then every parent whose
// nested routine finished on the way.
void RunChain(std::size_t index) {
    // The entry is looked up by index after each resume, because resumed code may start routines
    // and reallocate the vector, leaving a reference dangling.
    State& s = S();
    Routine::Handle root = s.entries[index].root;
    ++s.depth;
    Routine::Handle h = Innermost(root);
    // Cleared before resuming, since the coroutine stores its next wait in a promise while it
    // runs.
    h.promise().wait.Clear();
    h.resume();
    while (!s.entries[index].stopped) {
        h = Innermost(root);
        // Suppose A awaits B and B finishes: B is innermost and done, so A is resumed, and its
        // await_resume unlinks and destroys B's frame. The next pass finds A itself, and the loop
        // ends because the root has no parent. A stop on the way ends the loop before another
        // parent runs.
        if (!h.done() || h == root) break;
        h.promise().parent.resume();
    }
    --s.depth;
    Entry& entry = s.entries[index];
    if (!entry.stopped && root.done()) {
        if (root.promise().error) ReportError(entry, root.promise().error);
        entry.stopped = true;
    }
}

void DrainPosted() {
    State& s = S();
    // Repeats until nothing new is posted, so a chain of tasks that complete one another unwinds
    // within one tick.
    while (!s.posted.empty()) {
        s.draining.swap(s.posted);
        ++s.depth;
        for (auto handle : s.draining) handle.resume();
        --s.depth;
        s.draining.clear();
    }
}

void PollParked() {
    State& s = S();
    // Coroutines parked during this pass lie beyond the count and wait for the next tick.
    const std::size_t count = s.parked.size();
    for (std::size_t i = 0; i < count; ++i) {
        bool ready = true;
        try {
            // If the check throws a standard exception, `ready` stays true, so the coroutine is
            // resumed after the log entry instead of failing again every frame.
            ready = s.parked[i].slot.IsReady();
        } catch (const std::exception& e) {
            Debug::LogError(fmt::format("Task wait failed: {0}", e.what()));
        }
        if (!ready) continue;
        // Taken out before resuming, as the coroutine may park itself again and reallocate the
        // vector. The empty handle marks the slot for removal below.
        std::coroutine_handle<> handle = std::exchange(s.parked[i].handle, {});
        s.parked[i].slot.Clear();
        ++s.depth;
        handle.resume();
        --s.depth;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < s.parked.size(); ++i) {
        if (s.parked[i].handle) {
            if (kept != i) s.parked[kept] = std::move(s.parked[i]);
            ++kept;
        }
    }
    s.parked.resize(kept);
}

Entry* Find(RoutineHandle handle) {
    if (!handle) return nullptr;
    for (auto& entry : S().entries) {
        if (entry.id == handle.id) return &entry;
    }
    return nullptr;
}

}  // namespace

void Detail::PostResume(std::coroutine_handle<> handle) { S().posted.push_back(handle); }

void Detail::Park(std::coroutine_handle<> handle, WaitSlot&& slot) { S().parked.push_back({handle, std::move(slot)}); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.IsValid()) return {};
    if (owner != nullptr && (!owner->IsAlive() || !owner->GetSceneObject().ActiveInHierarchy())) {
        Debug::LogError(fmt::format("Routine not started: the object {0} is inactive or destroyed",
                                    owner->ObjectName()));
        return {};
    }
    State& s = S();
    Entry entry;
    entry.id = s.nextId++;
    entry.root = routine.Release();
    entry.hasOwner = owner != nullptr;
    if (owner != nullptr) entry.owner = Handle<Component>(owner);
    const RoutineHandle handle{entry.id};
    s.entries.push_back(std::move(entry));
    // The new entry is last at this point, even when Start is called from inside another routine.
    RunChain(s.entries.size() - 1);
    Sweep();
    return handle;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Entry* entry = Find(handle);
    if (entry == nullptr || entry->stopped) return;
    entry->stopped = true;
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    const Entry* entry = Find(handle);
    return entry != nullptr && !entry->stopped;
}

void RoutineScheduler::StopAll() {
    for (auto& entry : S().entries) entry.stopped = true;
    Sweep();
}

void RoutineScheduler::StopAllOwnedBy(const Component* owner) {
    for (auto& entry : S().entries) {
        if (entry.hasOwner && entry.owner.Get() == owner) entry.stopped = true;
    }
    Sweep();
}

std::size_t RoutineScheduler::RunningCount() {
    std::size_t count = 0;
    for (const auto& entry : S().entries) count += entry.stopped ? 0 : 1;
    return count;
}

void RoutineScheduler::Tick() {
    State& s = S();
    // A Tick called from resumed code does nothing, which protects the loops and the draining
    // list.
    if (s.ticking) return;
    s.ticking = true;
    DrainPosted();
    // Routines started during this loop have already run to their first wait, so they are first
    // polled in the next tick.
    const std::size_t count = s.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (s.entries[i].stopped) continue;
        if (OwnerGone(s.entries[i])) {
            s.entries[i].stopped = true;
            continue;
        }
        bool ready = false;
        try {
            ready = Innermost(s.entries[i].root).promise().wait.IsReady();
        } catch (...) {
            ReportError(s.entries[i], std::current_exception());
            s.entries[i].stopped = true;
            continue;
        }
        if (ready) RunChain(i);
    }
    PollParked();
    // Task coroutines resumed by PollParked may finish tasks, and their waiters continue in this
    // same tick.
    DrainPosted();
    s.ticking = false;
    Sweep();
}

void RoutineScheduler::ResetForTests() {
    StopAll();
    State& s = S();
    // Destroying a task frame cancels its task, which may post more waiters.
    while (!s.parked.empty() || !s.posted.empty()) {
        std::vector<Parked> parked;
        // The lists are swapped out first, so destroying frames can append to the live ones
        // without disturbing the loops.
        parked.swap(s.parked);
        std::vector<std::coroutine_handle<>> posted;
        posted.swap(s.posted);
        for (auto& p : parked) {
            if (p.handle) p.handle.destroy();
        }
        for (auto handle : posted) handle.destroy();
    }
}

}  // namespace Engine
