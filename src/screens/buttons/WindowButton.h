#pragma once

#include "core/models/WindowType.h"
#include "engine/scene/Handle.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Game::Signals {
class ISignalBus;
}

namespace Game::Ui {

class GameButton;

// Asks for a window: a click fires WindowSignals.Open with its window type.
class WindowButton : public Velto::Tools::RequiredFieldsComponent {
public:
    Models::WindowType windowType = Models::WindowType::Unknown;
    // The game button on the same scene object when not set.
    GameButton* button = nullptr;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();

    Signals::ISignalBus* _signalBus = nullptr;
    Engine::Handle<GameButton> _subscribed;
};

}  // namespace Game::Ui
