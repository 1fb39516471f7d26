/*
 * Holds a number within limits, moves it with the pointer and shows it by stretching a fill
 * rectangle. Pointer presses and drags become a fraction of the slider's screen length, then a
 * value, and end in Set like changes made in code. Set is the one place that stores the value, so
 * limits, fill and notification stay in step.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {

float Slider::Clamp(float value) const {
    // The limits may be given in reverse, but std::clamp needs the lower one first.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    if (std::isnan(value)) value = low;
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    const bool changed = clamped != _value;
    _value = clamped;
    // Runs even for an unchanged value, so setting it again refreshes the fill after the limits or
    // direction were edited.
    UpdateFill();
    if (changed && notify) _onValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero below.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::UpdateFill() {
    if (fillRect == nullptr) return;
    const float t = NormalizedValue();
    // Both anchors are reset first so nothing remains from another direction. At 0.25, RightToLeft
    // then moves the left anchor to 0.75.
    fillRect->anchorMin = Vector2(0.0f, 0.0f);
    fillRect->anchorMax = Vector2(1.0f, 1.0f);
    switch (direction) {
        case SliderDirection::LeftToRight: fillRect->anchorMax.x = t; break;
        case SliderDirection::RightToLeft: fillRect->anchorMin.x = 1.0f - t; break;
        case SliderDirection::BottomToTop: fillRect->anchorMax.y = t; break;
        case SliderDirection::TopToBottom: fillRect->anchorMin.y = 1.0f - t; break;
    }
}

void Slider::FollowPointer(const PointerEventData& eventData) {
    const RectTransform* rect = GetRectTransform();
    if (!IsInteractable() || rect == nullptr) return;
    const Rect area = rect->ScreenRect();
    const bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const float length = horizontal ? area.width : area.height;
    if (length <= 0.0f) return;
    // A pointer at x 150 on an area starting at 100 and 200 wide gives 0.25, or 0.75 from right to
    // left. Beyond the ends the result leaves 0..1 and SetNormalizedValue clamps it.
    float t = horizontal ? (eventData.position.x - area.x) / length : (eventData.position.y - area.y) / length;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& eventData) { FollowPointer(eventData); }
void Slider::OnDrag(const PointerEventData& eventData) { FollowPointer(eventData); }

}  // namespace Engine
