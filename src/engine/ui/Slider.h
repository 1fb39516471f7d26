#pragma once

#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue, set in code or by pressing and
// dragging along the slider's rectangle. The fill rectangle (if any) is
// stretched to show the value.
class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    RectTransform* fillRect = nullptr;

    float Value() const { return _value; }
    // Clamped (and rounded with wholeNumbers); notifies when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    UiEvent<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);
    void UpdateFill();
    void FollowPointer(const PointerEventData& eventData);

    float _value = 0.0f;
    UiEvent<float> _onValueChanged;
};

}  // namespace Engine
