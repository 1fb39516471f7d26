/*
 * Keeps at most one live sequence: a press kills the old one and starts afresh, while a release
 * joins the running sequence or opens a new one if the press has already completed.
 */
#include "screens/buttons/ButtonAnimation.h"

namespace Game::Ui {

void ButtonAnimation::StartSequence() {
    _seq = Engine::Sequence::Create().SetAutoKill(false).SetLink(*this).OnComplete([this] { OnSequenceComplete(); });
}

void ButtonAnimation::OnPointerDown(const Engine::PointerEventData&) {
    _seq.Kill();
    // The killed sequence may have stopped midway, so the resting look is restored first.
    Reset();
    Engine::Tween press = GetPressTween(_inDuration).SetEase(_inEase);
    StartSequence();
    _seq.Append(press);
}

void ButtonAnimation::OnPointerUp(const Engine::PointerEventData&) {
    Engine::Tween release = GetReleaseTween(_outDuration).SetEase(_outEase);
    if (!_seq.IsActive()) StartSequence();
    _seq.Append(release);
}

void ButtonAnimation::OnSequenceComplete() {
    _seq.Kill();
    _seq = Engine::Sequence();
}

void ButtonAnimation::OnDestroy() {
    _seq.Kill();
    _seq = Engine::Sequence();
}

}  // namespace Game::Ui
