/*
 * Runs a two-phase timer on the real-time ticker. A press subscribes Tick, which waits out the
 * activation delay and then clicks the button at intervals; release, exit and destruction
 * unsubscribe it. One timer serves both phases, so it is cleared at each change of phase.
 */
#include "screens/buttons/AutoClicker.h"

#include "engine/scene/SceneObject.h"
#include "screens/buttons/GameButton.h"
#include "tools/time/RealTimeTicker.h"

namespace Game::Ui {
namespace {

using Velto::Tools::Time::RealTimeTicker;

}  // namespace

void AutoClicker::Awake() { _button = Engine::Handle<GameButton>(GetComponent<GameButton>()); }

void AutoClicker::OnPointerDown(const Engine::PointerEventData&) {
    RealTimeTicker::AddListener(RealTimeTicker::TickDelegate(this, &AutoClicker::Tick));
    _ticking = true;
}

void AutoClicker::OnPointerUp(const Engine::PointerEventData&) { Stop(); }
void AutoClicker::OnPointerExit(const Engine::PointerEventData&) { Stop(); }

void AutoClicker::Tick(float deltaRealTime) {
    _delayTimer += deltaRealTime;
    if (_isHolding) {
        if (_delayTimer < delayBetweenClicks) return;
        // Time beyond the delay is dropped, so a tick gives at most one click: with a 0.1 delay
        // and ticks of 0.04, clicks come every third tick, 0.12 apart.
        _delayTimer = 0.0f;
        if (GameButton* button = _button.Get()) button->ThrowClickEvent();
        return;
    }
    if (_delayTimer >= delayBeforeActivate) {
        _isHolding = true;
        _delayTimer = 0.0f;
    }
}

void AutoClicker::Stop() {
    RealTimeTicker::RemoveListener(RealTimeTicker::TickDelegate(this, &AutoClicker::Tick));
    _ticking = false;
    _isHolding = false;
    _delayTimer = 0.0f;
}

void AutoClicker::OnDestroy() {
    RealTimeTicker::RemoveListener(RealTimeTicker::TickDelegate(this, &AutoClicker::Tick));
    _ticking = false;
}

}  // namespace Game::Ui
