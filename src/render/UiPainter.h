#pragma once

#include <SDL.h>

#include "render/LabelPainter.h"
#include "render/UiSpace.h"

namespace Engine {
class Canvas;
class Dropdown;
class Image;
class Label;
class RectTransform;
class SceneObject;
class Selectable;
}  // namespace Engine

namespace Render {

class AtlasTextures;
class DrawList;
class ImageCache;
class TextCache;

// Draws one canvas's widgets in hierarchy order: images, labels, the states
// of buttons and other selectables (disabled dimmed, hovered brighter,
// pressed darker), drop-down arrows and the caret of a focused input field.
// Alphas include the canvas groups above each widget. Nested canvases that
// sort on their own are left to their own turn.
class UiPainter {
public:
    UiPainter(TextCache& texts, AtlasTextures& atlases, ImageCache& images)
        : _labels(texts), _atlases(atlases), _images(images) {}

    // Once per frame, before any canvas: finds what the pointer is over.
    // Canvases are recorded into `list` until the next frame.
    void BeginFrame(DrawList& list);
    void DrawCanvas(const Engine::Canvas& canvas, const UiSpace& space);
    void EndFrame() { _labels.EndFrame(); }

private:
    struct Tint {
        float brightness = 1.0f;
        float alpha = 1.0f;
    };

    void DrawObject(const Engine::SceneObject& object, const UiSpace& space, Tint tint, bool isCanvasRoot);
    void DrawLabel(const Engine::Label& label, const UiSpace& space, Tint tint);
    void DrawArrow(const Engine::Dropdown& dropdown, const UiSpace& space, Tint tint);
    void DrawCaret(const UiSpace& space);
    Tint StateTint(const Engine::Selectable& selectable, Tint tint) const;
    static SDL_FRect ToWindow(const Engine::RectTransform& rect, const UiSpace& space);

    LabelPainter _labels;
    AtlasTextures& _atlases;
    ImageCache& _images;
    DrawList* _list = nullptr;
    const Engine::SceneObject* _hovered = nullptr;
    bool _pointerDown = false;
    const Engine::Label* _caretLabel = nullptr;  // text of the focused input field
    SDL_FRect _caretText{};
    bool _caretShown = false;
};

}  // namespace Render
