#pragma once

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

// A clickable widget. A click on a button that is not interactable is
// swallowed: it does nothing and does not reach widgets behind it.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<>& OnClick() { return _onClick; }
    // Clicks the button as a tap would (nothing when not interactable).
    void Press();

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    UiEvent<> _onClick;
};

}  // namespace Engine
