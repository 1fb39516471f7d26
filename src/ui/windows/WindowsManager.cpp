/*
 * Runs windows from request to destruction, keyed by their class. Open reaches PrepareWindow,
 * which finds the live window or makes one from its template; after that the controller's state
 * events drive the rest through OnWindowStateChanged. A Closed state destroys the window, drops
 * its entry, tells listeners, then opens the next queued window or announces that none are left.
 * The queue moves only while it is allowed and no window is live. A class needs its template
 * registered before it is opened or queued.
 */
#include "ui/windows/WindowsManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/SceneObject.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "tools/log/Log.h"
#include "tools/log/TypeName.h"

namespace Velto::Windows {
namespace {

std::string ShortName(std::type_index type) {
    return Tools::Log::TypeName::Short(Tools::Log::TypeName::Demangle(type.name()));
}

}  // namespace

Tools::CallbackList<void(std::type_index, WindowState)> WindowsManager::WindowStateChangedEvent;
Tools::CallbackList<void()> WindowsManager::AllWindowsClosedEvent;

void WindowsManager::Init() {
    _canvas = Engine::Handle<Engine::Canvas>(GetComponent<Engine::Canvas>());
    AddWindowTemplates(windowTemplates);
    // The event is static and outlives the manager. The token prevents a second logger if Init
    // runs again; OnDestroy zeroes it to allow a new subscription.
    if (_loggerToken == 0) _loggerToken = WindowStateChangedEvent.Add(&WindowsManager::LogState);
}

void WindowsManager::OnDestroy() {
    WindowStateChangedEvent.Remove(_loggerToken);
    _loggerToken = 0;
}

void WindowsManager::LogState(std::type_index windowType, WindowState state) {
    WindowsManager* manager = ComponentSingleton<WindowsManager>::Instance();
    if (state == WindowState::Opening) Tools::Log::Log::Info(manager, "Open " + ShortName(windowType));
    if (state == WindowState::Closing) Tools::Log::Log::Info(manager, "Close " + ShortName(windowType));
}

void WindowsManager::AddWindowTemplates(const std::vector<Engine::Handle<BaseWindow>>& templates) {
    for (const Engine::Handle<BaseWindow>& windowTemplate : templates) {
        // typeid of the dereferenced pointer gives the concrete window class, the same key that
        // Open uses; empty handles are skipped.
        if (const BaseWindow* window = windowTemplate.Get()) _windowTemplatesByType[typeid(*window)] = windowTemplate;
    }
}

// Null covers two cases: a class that was never registered, and a handle that no longer yields a
// template.
const BaseWindow* WindowsManager::FindTemplate(std::type_index windowType) const {
    const auto it = _windowTemplatesByType.find(windowType);
    return it == _windowTemplatesByType.end() ? nullptr : it->second.Get();
}

void WindowsManager::ThrowNoTemplate(std::type_index windowType) {
    throw std::logic_error(fmt::format("There is no template of window {0}", ShortName(windowType)));
}

void WindowsManager::ThrowWrongSetup(std::type_index windowType) {
    throw std::logic_error(fmt::format("Window {0} is not opened with that setup", ShortName(windowType)));
}

BaseWindow* WindowsManager::PrepareWindow(std::type_index windowType, bool& created) {
    const BaseWindow* windowTemplate = FindTemplate(windowType);
    if (windowTemplate == nullptr) ThrowNoTemplate(windowType);
    const auto live = _currentWindowsByType.find(windowType);
    // An entry can outlast a window destroyed without reporting Closed; its empty handle then
    // leads to a new window, whose entry replaces the old one.
    if (live != _currentWindowsByType.end() && live->second.window) {
        created = false;
        Tools::Log::Log::Info(this, "Bring to front and re-setup: " + ShortName(windowType));
        return live->second.window.Get();
    }
    created = true;
    return &CreateWindow(windowType, *windowTemplate);
}

BaseWindow& WindowsManager::CreateWindow(std::type_index windowType, const BaseWindow& windowTemplate) {
    BaseWindow* window = CustomWindowInstantiator
                             ? CustomWindowInstantiator(windowTemplate)
                             : &Engine::Instantiate(windowTemplate, GetTransform());
    if (window == nullptr || window->Controller() == nullptr) {
        // A copy without a controller could never be closed through the manager, so it is
        // destroyed before the throw.
        if (window != nullptr) Engine::SceneObject::Destroy(window->GetSceneObject());
        throw std::logic_error(fmt::format("Window {0} has no WindowController", ShortName(windowType)));
    }
    PlaceOnTop(*window);
    WindowController& controller = *window->Controller();
    controller.Adjust();
    LiveWindow entry;
    entry.window = Engine::Handle<BaseWindow>(window);
    // Subscribed before Open runs Setup and starts the controller, so even the first Opening is
    // forwarded. The controller reports only a state, hence the captured class.
    entry.subscription = controller.StateChangedEvent.Add(
        [this, windowType](WindowState state) { OnWindowStateChanged(windowType, state); });
    _currentWindowsByType[windowType] = entry;
    return *window;
}

// Orders come from a rising counter: two new windows get 0 and 1, and re-opening the first moves
// it to 2.
void WindowsManager::PlaceOnTop(BaseWindow& window) {
    Engine::Canvas* canvas = window.Controller() != nullptr ? window.Controller()->Canvas() : nullptr;
    if (canvas != nullptr) {
        canvas->overrideSorting = true;
        canvas->sortingLayer = _canvas ? _canvas->sortingLayer : 0;
        canvas->sortingOrder = _nextWindowSortingOrder;
    }
    ++_nextWindowSortingOrder;
}

void WindowsManager::OnWindowStateChanged(std::type_index windowType, WindowState state) {
    // The entry is removed before the event goes out, so a listener already sees the class as
    // closed and may open it again at once.
    if (state == WindowState::Closed) {
        const auto it = _currentWindowsByType.find(windowType);
        if (it != _currentWindowsByType.end()) {
            if (BaseWindow* window = it->second.window.Get()) {
                if (WindowController* controller = window->Controller()) {
                    controller->StateChangedEvent.Remove(it->second.subscription);
                }
                // Hidden at once: destruction itself waits for the end of the frame.
                window->GetSceneObject().SetActive(false);
                Engine::SceneObject::Destroy(window->GetSceneObject());
            }
            _currentWindowsByType.erase(it);
        }
    }
    WindowStateChangedEvent.Invoke(windowType, state);
    if (state == WindowState::Closed) CheckAllWindowsClosed();
}

void WindowsManager::CheckAllWindowsClosed() {
    // A listener of the event just sent may have opened another window; then the screen is not
    // free and the counter must keep rising.
    if (HasAnyCurrentWindow()) return;
    _nextWindowSortingOrder = 0;
    // AllWindowsClosedEvent stays silent when a queued window takes over; it fires only with the
    // queue empty or not allowed.
    if (_isQueueAllowed && !_pendingWindowsQueue.empty()) {
        OpenNextFromQueue();
        return;
    }
    AllWindowsClosedEvent.Invoke();
}

// Repeated requests for a class are kept as separate entries. Importances 1, 5 and 3 are held as
// 5, 3, 1, so the front is the next to open, which happens before this returns if the queue is
// allowed and no window is live.
void WindowsManager::Enqueue(std::type_index windowType, std::function<void()> openAction) {
    const BaseWindow* windowTemplate = FindTemplate(windowType);
    if (windowTemplate == nullptr) {
        Tools::Log::Log::Error(this, fmt::format("There is no template of window {0}", ShortName(windowType)));
        return;
    }
    _pendingWindowsQueue.push_back(PendingWindowData{windowType, windowTemplate->Importance(), std::move(openAction)});
    // Not stable on purpose: the order of equal importances is not promised.
    std::sort(_pendingWindowsQueue.begin(), _pendingWindowsQueue.end(),
              [](const PendingWindowData& a, const PendingWindowData& b) { return a.Importance > b.Importance; });
    TryOpenFromQueue();
    Tools::Log::Log::Info(this, "Add " + ShortName(windowType) + " to queue");
}

// Drops every waiting request of the class; a window already open is unaffected.
void WindowsManager::RemoveWindowFromQueue(std::type_index windowType) {
    const auto removed = std::erase_if(_pendingWindowsQueue,
                                       [windowType](const PendingWindowData& p) { return p.WindowType == windowType; });
    if (removed > 0) Tools::Log::Log::Info(this, "Remove " + ShortName(windowType) + " from queue");
}

void WindowsManager::SetQueueAllowed(bool isAllowed) {
    // Disallowing keeps the waiting requests; allowing opens the first at once when no window is
    // live.
    _isQueueAllowed = isAllowed;
    TryOpenFromQueue();
}

void WindowsManager::TryOpenFromQueue() {
    if (_isQueueAllowed && !HasAnyCurrentWindow()) OpenNextFromQueue();
}

void WindowsManager::OpenNextFromQueue() {
    if (_pendingWindowsQueue.empty()) return;
    // Moved out and erased before the action runs, because opening a window may queue or open
    // others and so change the vector.
    PendingWindowData next = std::move(_pendingWindowsQueue.front());
    Tools::Log::Log::Info(this, "Auto open " + ShortName(next.WindowType) + " from queue");
    _pendingWindowsQueue.erase(_pendingWindowsQueue.begin());
    next.OpenWindowAction();
}

// Only asks the controller to close. The entry leaves the map when Closed is reported, which an
// animated close may do later.
void WindowsManager::Close(std::type_index windowType) {
    const auto it = _currentWindowsByType.find(windowType);
    if (it == _currentWindowsByType.end()) return;
    BaseWindow* window = it->second.window.Get();
    if (window != nullptr && window->Controller() != nullptr) window->Controller()->Close();
}

// Works from a snapshot: when the last close lets a queued window open, that one is not in the
// list and stays.
void WindowsManager::CloseAll() {
    if (!HasAnyCurrentWindow()) return;
    Tools::Log::Log::Info(this, fmt::format("Close all windows, count: {0}", CurrentWindowsCount()));
    // Windows leave the map while this runs.
    for (std::type_index windowType : GetCurrentWindowTypes()) Close(windowType);
}

WindowState WindowsManager::GetCurrentState(std::type_index windowType) const {
    const BaseWindow* window = GetCurrentWindow(windowType);
    return window != nullptr && window->Controller() != nullptr ? window->Controller()->State() : WindowState::Closed;
}

BaseWindow* WindowsManager::GetCurrentWindow(std::type_index windowType) const {
    const auto it = _currentWindowsByType.find(windowType);
    return it == _currentWindowsByType.end() ? nullptr : it->second.window.Get();
}

// Sorts by canvas order, so windows at 2, 0 and 1 are listed as 0, 1, 2. A window without a canvas
// counts as 0, and equal orders have no fixed sequence.
std::vector<std::type_index> WindowsManager::GetCurrentWindowTypes() const {
    std::vector<std::pair<int, std::type_index>> ordered;
    for (const auto& [type, live] : _currentWindowsByType) {
        const BaseWindow* window = live.window.Get();
        const Engine::Canvas* canvas = window != nullptr && window->Controller() != nullptr
                                           ? window->Controller()->Canvas()
                                           : nullptr;
        ordered.emplace_back(canvas != nullptr ? canvas->sortingOrder : 0, type);
    }
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::type_index> types;
    types.reserve(ordered.size());
    for (const auto& entry : ordered) types.push_back(entry.second);
    return types;
}

std::vector<std::type_index> WindowsManager::GetCurrentWindowTypes(WindowState state) const {
    std::vector<std::type_index> types = GetCurrentWindowTypes();
    std::erase_if(types, [this, state](std::type_index type) { return GetCurrentState(type) != state; });
    return types;
}

Engine::Camera* WindowsManager::CanvasCamera() const { return _canvas ? _canvas->worldCamera.Get() : nullptr; }

}  // namespace Velto::Windows
