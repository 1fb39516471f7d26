#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Handle.h"
#include "tools/delegates/CallbackList.h"
#include "tools/singletons/PersistentComponentSingleton.h"
#include "ui/windows/PendingWindowData.h"
#include "ui/windows/Window.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowSetup.h"
#include "ui/windows/WindowState.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Velto::Windows {

// Opens, stacks, re-opens, queues and closes the game's windows: one
// template per window class, at most one live window per class, each new or
// re-opened window drawn on top, a closed window destroyed. The queue holds
// windows waiting for a free screen, highest importance first. The state
// notification is process-wide so listeners (the profile's save trigger)
// can subscribe before any manager exists.
class WindowsManager : public Tools::PersistentComponentSingleton<WindowsManager> {
public:
    using WindowInstantiator = std::function<BaseWindow*(const BaseWindow& windowTemplate)>;

    // Set in data on the container template.
    std::vector<Engine::Handle<BaseWindow>> windowTemplates;

    // Makes new windows from templates when set; otherwise the engine copies
    // the template under the manager.
    static inline WindowInstantiator CustomWindowInstantiator;
    // Receives the window's class and its new state.
    static Tools::CallbackList<void(std::type_index, WindowState)> WindowStateChangedEvent;
    static Tools::CallbackList<void()> AllWindowsClosedEvent;

    template <class TWindow>
    void Open() {
        Open<TWindow, WindowSetup::Empty>(WindowSetup::Empty::Instance);
    }
    // Opens a new window of class TWindow, or re-opens the live one. Throws
    // when the class has no template.
    template <class TWindow, class TSetup>
    void Open(const TSetup& setup);

    template <class TWindow>
    void AddWindowToQueue() {
        AddWindowToQueue<TWindow, WindowSetup::Empty>([]() -> const WindowSetup::Empty& {
            return WindowSetup::Empty::Instance;
        });
    }
    // The setup is taken from the getter when the window finally opens.
    template <class TWindow, class TSetup, class TGetter>
    void AddWindowToQueue(TGetter windowSetupGetter);

    template <class TWindow>
    void RemoveWindowFromQueue() { RemoveWindowFromQueue(typeid(TWindow)); }
    void RemoveWindowFromQueue(std::type_index windowType);
    void SetQueueAllowed(bool isAllowed);
    bool IsQueueAllowed() const { return _isQueueAllowed; }
    std::size_t QueueLength() const { return _pendingWindowsQueue.size(); }

    template <class TWindow>
    void Close() { Close(typeid(TWindow)); }
    void Close(std::type_index windowType);
    void CloseAll();

    template <class TWindow>
    WindowState GetCurrentState() const { return GetCurrentState(typeid(TWindow)); }
    WindowState GetCurrentState(std::type_index windowType) const;
    template <class TWindow>
    bool IsOpened() const { return GetCurrentState<TWindow>() == WindowState::Opened; }
    // The live window of that class, or nullptr.
    BaseWindow* GetCurrentWindow(std::type_index windowType) const;

    // Classes of all live windows, bottom to top.
    std::vector<std::type_index> GetCurrentWindowTypes() const;
    std::vector<std::type_index> GetCurrentWindowTypes(WindowState state) const;
    std::size_t CurrentWindowsCount() const { return _currentWindowsByType.size(); }
    bool HasAnyCurrentWindow() const { return CurrentWindowsCount() > 0; }
    Engine::Camera* CanvasCamera() const;

    // A later template of the same class replaces the earlier.
    void AddWindowTemplates(const std::vector<Engine::Handle<BaseWindow>>& templates);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    struct LiveWindow {
        Engine::Handle<BaseWindow> window;
        Tools::CallbackList<void(WindowState)>::Token subscription = 0;
    };

    // The live window of the class after creating it when there was none
    // (`created` tells which); throws when the class has no template.
    BaseWindow* PrepareWindow(std::type_index windowType, bool& created);
    BaseWindow& CreateWindow(std::type_index windowType, const BaseWindow& windowTemplate);
    void PlaceOnTop(BaseWindow& window);
    void OnWindowStateChanged(std::type_index windowType, WindowState state);
    void CheckAllWindowsClosed();
    void TryOpenFromQueue();
    void OpenNextFromQueue();
    const BaseWindow* FindTemplate(std::type_index windowType) const;
    void Enqueue(std::type_index windowType, std::function<void()> openAction);
    [[noreturn]] static void ThrowNoTemplate(std::type_index windowType);
    static void ThrowWrongSetup(std::type_index windowType);
    static void LogState(std::type_index windowType, WindowState state);

    std::unordered_map<std::type_index, Engine::Handle<BaseWindow>> _windowTemplatesByType;
    std::unordered_map<std::type_index, LiveWindow> _currentWindowsByType;
    std::vector<PendingWindowData> _pendingWindowsQueue;
    Engine::Handle<Engine::Canvas> _canvas;
    int _nextWindowSortingOrder = 0;
    bool _isQueueAllowed = false;
    Tools::CallbackList<void(std::type_index, WindowState)>::Token _loggerToken = 0;
};

template <class TWindow, class TSetup>
void WindowsManager::Open(const TSetup& setup) {
    static_assert(std::is_base_of_v<Window<TSetup>, TWindow>, "TWindow must be a Window<TSetup>");
    const std::type_index type = typeid(TWindow);
    bool created = false;
    BaseWindow* window = PrepareWindow(type, created);
    auto* typed = dynamic_cast<Window<TSetup>*>(window);
    if (typed == nullptr) ThrowWrongSetup(type);
    if (created) {
        typed->Setup(setup);
        window->Controller()->Open();
        return;
    }
    Engine::Handle<Window<TSetup>> handle(typed);
    // The setup is copied: an animated re-open asks for it later.
    window->Controller()->ReOpen([handle, setup] {
        if (Window<TSetup>* live = handle.Get()) live->ReSetup(setup);
    });
    if (Window<TSetup>* live = handle.Get()) PlaceOnTop(*live);
}

template <class TWindow, class TSetup, class TGetter>
void WindowsManager::AddWindowToQueue(TGetter windowSetupGetter) {
    static_assert(std::is_base_of_v<Window<TSetup>, TWindow>, "TWindow must be a Window<TSetup>");
    Enqueue(typeid(TWindow), [this, getter = std::move(windowSetupGetter)]() mutable {
        Open<TWindow, TSetup>(getter());
    });
}

}  // namespace Velto::Windows
