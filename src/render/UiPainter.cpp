/*
 * Walks a canvas's object tree and records its pictures, texts and arrows into a draw list.
 * BeginFrame settles what holds for the whole frame: the list, the hovered object, the pressed
 * state and the label that carries the caret. DrawCanvas then goes down the tree, passing a tint
 * by value so that a state set on one object reaches its children but not its siblings. The caret
 * waits until the tree is done, so it lies over the canvas's widgets.
 */
#include "render/UiPainter.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiHierarchy.h"
#include "render/DrawColor.h"
#include "render/DrawList.h"
#include "render/ImagePainter.h"

namespace Render {
namespace {

Engine::Color Tinted(const Engine::Color& c, float brightness, float alpha) {
    Engine::Color out = Shade(c, brightness);
    out.a = c.a * alpha;
    return out;
}

}  // namespace

void UiPainter::BeginFrame(DrawList& list) {
    _list = &list;
    // Without mouse focus or a touch nothing is hovered, whatever position the pointer last had.
    const bool mouseInside = SDL_GetMouseFocus() != nullptr;
    const bool touching = Engine::Input::TouchCount() > 0;
    _pointerDown = Engine::Input::IsPointerDown(Engine::Input::MousePointerId) || touching;
    _hovered = (mouseInside || touching) ? Engine::EventSystem::Raycast(Engine::Input::PointerPosition()) : nullptr;
    _caretLabel = nullptr;
    if (const auto* field = dynamic_cast<const Engine::InputField*>(Engine::EventSystem::CurrentSelected());
        field != nullptr && field->IsFocused()) {
        _caretLabel = field->textComponent;
    }
    _caretShown = false;
}

SDL_FRect UiPainter::ToWindow(const Engine::RectTransform& rect, const UiSpace& space) {
    const Engine::Rect r = rect.ScreenRect();
    // Map turns y over, so Min becomes the lower left corner and the minimum of both is the upper
    // left. With origin (0, 720), scale 1 and a rectangle from (10, 20) to (110, 60), the corners
    // land at (10, 700) and (110, 660): x 10, y 660, width 100, height 40.
    const SDL_FPoint a = space.Map(r.Min());
    const SDL_FPoint b = space.Map(r.Max());
    return SDL_FRect{std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void UiPainter::DrawCanvas(const Engine::Canvas& canvas, const UiSpace& space) {
    if (_list == nullptr) return;
    DrawObject(canvas.GetSceneObject(), space, Tint{}, true);
    if (_caretShown) DrawCaret(space);
    // Cleared so that the next canvas does not draw this caret again in its own space.
    _caretShown = false;
}

UiPainter::Tint UiPainter::StateTint(const Engine::Selectable& selectable, Tint tint) const {
    // Factors multiply with those from above: a disabled selectable inside a disabled one ends at
    // 0.62 * 0.62, about 0.38 brightness.
    if (!selectable.IsInteractable()) return Tint{tint.brightness * 0.62f, tint.alpha * 0.85f};
    // The hit object may be a child, such as a button's label, so its ancestors count as hovered
    // too.
    const bool over = _hovered != nullptr &&
                      Engine::UiHierarchy::IsAncestorOrSelf(selectable.GetSceneObject(), *_hovered);
    if (!over) return tint;
    return Tint{tint.brightness * (_pointerDown ? 0.8f : 1.1f), tint.alpha};
}

void UiPainter::DrawObject(const Engine::SceneObject& object, const UiSpace& space, Tint tint, bool isCanvasRoot) {
    if (!object.ActiveSelf()) return;
    if (!isCanvasRoot) {
        const auto* nested = object.GetComponent<Engine::Canvas>();
        // In screen space UiPass lists such a canvas on its own, so drawing it here too would show
        // it twice.
        if (nested != nullptr && nested->IsEnabled() && nested->overrideSorting) return;
    }
    if (const auto* selectable = object.GetComponent<Engine::Selectable>();
        selectable != nullptr && selectable->IsEnabled()) {
        tint = StateTint(*selectable, tint);
    }
    const auto* rect = object.GetComponent<Engine::RectTransform>();
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled() || rect == nullptr) continue;
        if (const auto* image = dynamic_cast<const Engine::Image*>(component.get())) {
            ImagePainter::Draw(*_list, _atlases, _images, *image, ToWindow(*rect, space),
                               Tinted(image->DrawnColor(), tint.brightness, tint.alpha), space.fontScale);
        } else if (const auto* label = dynamic_cast<const Engine::Label*>(component.get())) {
            DrawLabel(*label, space, tint);
        } else if (const auto* dropdown = dynamic_cast<const Engine::Dropdown*>(component.get())) {
            DrawArrow(*dropdown, space, tint);
        }
    }
    // Children follow the object's own components and so cover them.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) DrawObject(object.Child(i), space, tint, false);
}

void UiPainter::DrawLabel(const Engine::Label& label, const UiSpace& space, Tint tint) {
    const auto* rect = label.GetRectTransform();
    if (rect == nullptr) return;
    const Engine::UiFrame frame = rect->Frame();
    const SDL_FRect box = ToWindow(*rect, space);
    const SDL_FRect taken = _labels.Draw(*_list, label, box, frame.scale.y * space.scale, space.fontScale,
                                         Tinted(label.DrawnColor(), tint.brightness, tint.alpha));
    if (&label == _caretLabel) {
        _caretShown = true;
        // An empty field shows the caret where its text would start.
        _caretText = taken.h > 0.0f ? taken : SDL_FRect{box.x + 4.0f, box.y + box.h * 0.2f, 0.0f, box.h * 0.6f};
    }
}

void UiPainter::DrawArrow(const Engine::Dropdown& dropdown, const UiSpace& space, Tint tint) {
    const auto* rect = dropdown.GetRectTransform();
    if (rect == nullptr) return;
    const SDL_FRect box = ToWindow(*rect, space);
    // The arrow fits the smaller limit: a 200 by 30 box gives 9, with the centre 14.4 left of the
    // right edge. Window y grows downward, so flip 1 puts the tip below.
    const float size = std::fmin(box.h * 0.3f, box.w * 0.1f);
    const float cx = box.x + box.w - size * 1.6f;
    const float cy = box.y + box.h * 0.5f;
    const SDL_Color c = ToSdl(Tinted(Engine::Color(0.15f, 0.12f, 0.1f, 0.9f), tint.brightness, tint.alpha));
    const float flip = dropdown.IsExpanded() ? -1.0f : 1.0f;
    const SDL_Vertex v[3] = {{{cx - size, cy - size * 0.5f * flip}, c, {0, 0}},
                             {{cx + size, cy - size * 0.5f * flip}, c, {0, 0}},
                             {{cx, cy + size * 0.5f * flip}, c, {0, 0}}};
    _list->Geometry(nullptr, v, 3);
}

void UiPainter::DrawCaret(const UiSpace&) {
    // Blinks twice a second on the unscaled clock, so it blinks while the game is slowed.
    if (std::fmod(Engine::Time::UnscaledTime(), 1.0) >= 0.5) return;
    const SDL_FRect caret{_caretText.x + _caretText.w + 1.0f, _caretText.y, 2.0f, _caretText.h};
    _list->Fill(caret, SDL_Color{30, 30, 30, 230});
}

}  // namespace Render
