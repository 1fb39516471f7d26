#pragma once

#include "screens/windows/WindowOpenObserverBase.h"
#include "tools/delegates/CallbackList.h"

namespace Game::Ui::Cheats {

// Opens the cheats window when Q goes down or a window-open signal names it.
class CheatsWindowObserver final : public WindowOpenObserverBase {
public:
    CheatsWindowObserver();
    ~CheatsWindowObserver() override;

    void OpenWindow() override;

private:
    void OnUpdate();

    Velto::Tools::CallbackList<void()>::Token _updateToken = 0;
};

}  // namespace Game::Ui::Cheats
