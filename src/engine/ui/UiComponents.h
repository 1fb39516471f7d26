#pragma once

namespace Engine {

// Adds the UI widgets (Canvas, RectTransform, Image, Label, Button,
// CanvasGroup, Slider, Dropdown, InputField) to the component registry.
void RegisterUiComponents();

}  // namespace Engine
