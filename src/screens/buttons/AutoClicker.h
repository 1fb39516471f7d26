#pragma once

#include "engine/scene/Handle.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Game::Ui {

class GameButton;

// Repeats its button's click while the pointer is held on it: the first
// repeat comes delayBeforeActivate + delayBetweenClicks after the press,
// then one every delayBetweenClicks, on real time. Releasing or leaving
// the button stops it.
class AutoClicker : public Velto::Tools::RequiredFieldsComponent,
                    public Engine::IPointerDownHandler,
                    public Engine::IPointerUpHandler,
                    public Engine::IPointerExitHandler {
public:
    float delayBeforeActivate = 0.5f;
    float delayBetweenClicks = 0.1f;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;
    void OnPointerExit(const Engine::PointerEventData& eventData) override;

    bool IsHolding() const { return _isHolding; }
    bool IsTicking() const { return _ticking; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Tick(float deltaRealTime);
    void Stop();

    Engine::Handle<GameButton> _button;
    float _delayTimer = 0.0f;
    bool _isHolding = false;
    bool _ticking = false;
};

}  // namespace Game::Ui
