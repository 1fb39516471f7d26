/*
 * Keeps the option list and selected index, and builds the open list as scene objects on demand.
 * Show creates a blocker and a list with one row per option; their click handlers come back
 * through owner handles to Hide and SetValue. The _list handle doubles as the open flag, so
 * opening and closing go through Show and Hide. The index is clamped on each set, which keeps the
 * caption lookup in range.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownParts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Open lists draw above every ordinary canvas.
constexpr int ListSortingOrder = 30000;

// Deactivates the object before destroying it, then clears the handle so that IsExpanded turns
// false for the list. An empty handle is fine, so Hide may run with nothing open.
void DestroyNow(Handle<SceneObject>& handle) {
    if (SceneObject* object = handle.Get()) {
        object->SetActive(false);
        SceneObject::Destroy(*object);
    }
    handle.Reset();
}

}  // namespace

Dropdown::~Dropdown() = default;

void Dropdown::AddOption(std::string text) { _options.push_back({std::move(text), nullptr}); }

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) AddOption(text);
}

// Resets the index to 0 and blanks the caption without invoking OnValueChanged.
void Dropdown::ClearOptions() {
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

int Dropdown::Clamp(int value) const {
    // Without this exit the upper bound would be -1, below the lower one, which std::clamp does
    // not allow. With three options, 7 becomes 2.
    if (_options.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
}

void Dropdown::SetValue(int value) {
    const int clamped = Clamp(value);
    // Compares after clamping: with three options and index 2 selected, setting 9 gives 2 again
    // and notifies nobody.
    const bool changed = clamped != _value;
    _value = clamped;
    RefreshShownValue();
    if (changed) _onValueChanged.Invoke(_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    _value = Clamp(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (captionText == nullptr) return;
    captionText->SetText(_options.empty() ? std::string() : _options[static_cast<std::size_t>(_value)].text);
}

void Dropdown::Show() {
    // Refusing while open keeps a single list and blocker per dropdown.
    if (IsExpanded() || _options.empty() || !IsInteractable()) return;
    const Canvas* canvas = Canvas::Of(GetSceneObject());
    const int layer = canvas != nullptr ? canvas->EffectiveSortingLayer() : 0;

    SceneObject& blocker = SceneObject::Create("Blocker");
    auto& blockerCanvas = blocker.AddComponent<Canvas>();
    blockerCanvas.sortingLayer = layer;
    // One step below the list, 29999 against 30000, so rows win the raycast where they overlap the
    // blocker.
    blockerCanvas.sortingOrder = ListSortingOrder - 1;
    blocker.AddComponent<RectTransform>();
    // A clear image can still be hit: the raycast tests raycastTarget and canvas groups, not the
    // graphic's own colour.
    blocker.AddComponent<Image>().color = Color::Clear();
    blocker.AddComponent<DropdownBlocker>().owner = Handle<Dropdown>(this);
    _blocker = blocker.GetHandle();

    SceneObject& list = SceneObject::Create("Dropdown List", &GetSceneObject());
    auto& listRect = list.AddComponent<RectTransform>();
    // Anchored along the dropdown's bottom edge with the pivot at its own top, the list hangs
    // below at the same width. Three options at height 60 make it 180 high.
    listRect.anchorMin = Vector2(0.0f, 0.0f);
    listRect.anchorMax = Vector2(1.0f, 0.0f);
    listRect.pivot = Vector2(0.5f, 1.0f);
    listRect.sizeDelta = Vector2(0.0f, itemHeight * static_cast<float>(_options.size()));
    auto& listCanvas = list.AddComponent<Canvas>();
    listCanvas.overrideSorting = true;
    listCanvas.sortingLayer = layer;
    listCanvas.sortingOrder = ListSortingOrder;
    list.AddComponent<Image>().color = listColor;
    _list = list.GetHandle();

    for (std::size_t i = 0; i < _options.size(); ++i) {
        SceneObject& item = SceneObject::Create("Item " + std::to_string(i) + ": " + _options[i].text, &list);
        auto& rect = item.AddComponent<RectTransform>();
        rect.anchorMin = Vector2(0.0f, 1.0f);
        rect.anchorMax = Vector2(1.0f, 1.0f);
        rect.pivot = Vector2(0.5f, 1.0f);
        rect.sizeDelta = Vector2(0.0f, itemHeight);
        // Rows stack downwards from the list's top edge; at height 60, row 2 sits at -120.
        rect.anchoredPosition = Vector2(0.0f, -itemHeight * static_cast<float>(i));
        item.AddComponent<Image>().color = itemColor;
        auto& row = item.AddComponent<DropdownItem>();
        row.owner = Handle<Dropdown>(this);
        row.index = static_cast<int>(i);

        SceneObject& text = SceneObject::Create("Text", &item);
        text.AddComponent<RectTransform>().Stretch();
        auto& label = text.AddComponent<Label>();
        label.SetText(_options[i].text);
        label.color = itemTextColor;
        label.fontSize = captionText != nullptr ? captionText->fontSize : captionFontSize;
    }
}

void Dropdown::Hide() {
    DestroyNow(_list);
    DestroyNow(_blocker);
}

void Dropdown::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void DropdownItem::OnPointerClick(const PointerEventData&) {
    Dropdown* dropdown = owner.Get();
    if (dropdown == nullptr) return;
    // Closing comes first so that value listeners run with the list already closed.
    dropdown->Hide();
    dropdown->SetValue(index);
}

void DropdownBlocker::OnPointerClick(const PointerEventData&) {
    if (Dropdown* dropdown = owner.Get()) dropdown->Hide();
}

}  // namespace Engine
