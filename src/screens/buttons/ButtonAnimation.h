#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Game::Ui {

// Plays a press tween on pointer down and a release tween on pointer up, in
// one sequence: a quick tap plays both back to back, a long press holds the
// pressed look until release.
class ButtonAnimation : public Engine::Component, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    Engine::Ease _inEase = Engine::Ease::OutQuad;
    Engine::Ease _outEase = Engine::Ease::OutBack;
    float _inDuration = 0.08f;
    float _outDuration = 0.15f;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;

    bool IsAnimating() const { return _seq.IsActive(); }

protected:
    virtual Engine::Tween GetPressTween(float duration) = 0;
    virtual Engine::Tween GetReleaseTween(float duration) = 0;
    virtual void Reset() = 0;
    void OnDestroy() override;

private:
    void StartSequence();
    void OnSequenceComplete();

    Engine::Sequence _seq;
};

}  // namespace Game::Ui
