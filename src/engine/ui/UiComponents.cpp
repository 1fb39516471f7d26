/*
 * Registers the UI components by name, each with a function that copies template fields into a new
 * component. Most fields are read straight into public members, whose current values act as
 * defaults; others go through setters that adjust or derive state. Where a setter depends on other
 * fields, those are read first, so the order of lines inside a function matters. Enumerations
 * share ReadEnum, which reports bad input and leaves the member as it was.
 */
#include "engine/ui/UiComponents.h"

#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {
namespace {

// Enumerations are written by name ("Filled") or by number.
template <class E, std::size_t N>
void ReadEnum(const FieldReader& f, std::string_view key, E& out, const std::array<const char*, N>& names) {
    // A missing key or an explicit null keeps the current value and reports nothing.
    const nlohmann::json* raw = f.Raw(key);
    if (raw == nullptr || raw->is_null()) return;
    if (!raw->is_string()) {
        int value = static_cast<int>(out);
        if (f.Read(key, value)) {
            // Checked before the cast, so a number without a matching name never becomes an
            // enumerator: with three names only 0, 1 and 2 pass.
            if (value < 0 || static_cast<std::size_t>(value) >= N) {
                f.Report(key, fmt::format("value {0} out of range", value));
            } else {
                out = static_cast<E>(value);
            }
        }
        return;
    }
    const std::string name = raw->get<std::string>();
    for (std::size_t i = 0; i < N; ++i) {
        // The position in the list becomes the enumerator, so names must stand in the order of the
        // enum's values, starting at 0 without gaps. "Sliced" in the image types gives 1. Case
        // counts: "sliced" is reported as unknown.
        if (name == names[i]) {
            out = static_cast<E>(i);
            return;
        }
    }
    f.Report(key, fmt::format("unknown value \"{0}\"", name));
}

// Fields shared by images and labels. A label's constructor has already turned raycastTarget off,
// so the default for that key differs between the two.
void ReadGraphic(Graphic& g, const FieldReader& f) {
    f.Read("color", g.color);
    f.Read("raycastTarget", g.raycastTarget);
}

void ReadSelectable(Selectable& s, const FieldReader& f) { f.Read("interactable", s.interactable); }

void RegisterLayout() {
    ComponentRegistry::Register<Canvas>("Canvas", [](Canvas& c, const FieldReader& f) {
        ReadEnum(f, "renderMode", c.renderMode,
                 std::array<const char*, 3>{"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"});
        f.Read("sortingLayer", c.sortingLayer);
        f.Read("sortingOrder", c.sortingOrder);
        f.Read("overrideSorting", c.overrideSorting);
        f.Read("scaleFactor", c.scaleFactor);
        f.Read("referenceResolution", c.referenceResolution);
        f.Read("matchWidthOrHeight", c.matchWidthOrHeight);
    });
    ComponentRegistry::Register<RectTransform>("RectTransform", [](RectTransform& r, const FieldReader& f) {
        f.Read("anchorMin", r.anchorMin);
        f.Read("anchorMax", r.anchorMax);
        f.Read("pivot", r.pivot);
        f.Read("anchoredPosition", r.anchoredPosition);
        f.Read("sizeDelta", r.sizeDelta);
        Vector2 offset;
        // Offsets come last because they are converted using the pivot and the size, and they
        // override sizeDelta and anchoredPosition. With both given, the earlier size no longer
        // matters: from size 100 and pivot 0.5, a minimum of 0 gives size 50 at 25, then a maximum
        // of 0 gives size 0 at 0. With only one given, the opposite corner stays where the earlier
        // fields put it.
        if (f.Read("offsetMin", offset)) r.SetOffsetMin(offset);
        if (f.Read("offsetMax", offset)) r.SetOffsetMax(offset);
    });
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, const FieldReader& f) {
        // Alpha has no public member to read into, so the current value is passed as the default
        // and the result set back.
        g.SetAlpha(f.Get("alpha", g.Alpha()));
        f.Read("interactable", g.interactable);
        f.Read("blocksRaycasts", g.blocksRaycasts);
        f.Read("ignoreParentGroups", g.ignoreParentGroups);
    });
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup", [](VerticalLayoutGroup& v, const FieldReader& f) {
        f.Read("spacing", v.spacing);
        f.Read("paddingTop", v.paddingTop);
        f.Read("paddingLeft", v.paddingLeft);
        f.Read("paddingRight", v.paddingRight);
    });
}

void RegisterGraphics() {
    ComponentRegistry::Register<Image>("Image", [](Image& i, const FieldReader& f) {
        ReadGraphic(i, f);
        ReadEnum(f, "imageType", i.type, std::array<const char*, 3>{"Simple", "Sliced", "Filled"});
        ReadEnum(f, "fillMethod", i.fillMethod, std::array<const char*, 3>{"Horizontal", "Vertical", "Radial360"});
        f.Read("fillOrigin", i.fillOrigin);
        f.Read("fillClockwise", i.fillClockwise);
        i.SetFillAmount(f.Get("fillAmount", i.FillAmount()));
        f.Read("preserveAspect", i.preserveAspect);
        f.Read("spriteAtlas", i.spriteAtlas);
        f.Read("spriteName", i.spriteName);
    });
    ComponentRegistry::Register<Label>("Label", [](Label& l, const FieldReader& f) {
        ReadGraphic(l, f);
        std::string text;
        // Set only when the key was read, so a label without one keeps its text. Braces in it stay
        // literal, as this overload does no number formatting.
        if (f.Read("text", text)) l.SetText(std::move(text));
        f.Read("fontSize", l.fontSize);
        // Must follow the order of TextAlignment: "Center" is at index 4, as in the enum.
        ReadEnum(f, "alignment", l.alignment,
                 std::array<const char*, 9>{"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft",
                                            "Bottom", "BottomRight"});
        f.Read("richText", l.richText);
        f.Read("bold", l.bold);
        f.Read("wordWrap", l.wordWrap);
    });
}

void RegisterControls() {
    ComponentRegistry::Register<Button>("Button", [](Button& b, const FieldReader& f) { ReadSelectable(b, f); });
    ComponentRegistry::Register<Slider>("Slider", [](Slider& s, const FieldReader& f) {
        ReadSelectable(s, f);
        f.Read("minValue", s.minValue);
        f.Read("maxValue", s.maxValue);
        f.Read("wholeNumbers", s.wholeNumbers);
        ReadEnum(f, "direction", s.direction,
                 std::array<const char*, 4>{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
        // The slider only points to the fill rectangle and does not delete it.
        f.Read("fillRect", s.fillRect);
        // Comes last because the value is clamped to the limits, rounded by wholeNumbers and drawn
        // using direction and fillRect. Set before maxValue, a value of 7 on a 0..10 slider would
        // be cut to the default maximum of 1. Without a "value" key this still fits the default
        // into the new limits and updates the fill. Listeners are not called while loading.
        s.SetValueWithoutNotify(f.Get("value", s.Value()));
    });
    ComponentRegistry::Register<Dropdown>("Dropdown", [](Dropdown& d, const FieldReader& f) {
        ReadSelectable(d, f);
        f.Read("captionText", d.captionText);
        f.Read("itemHeight", d.itemHeight);
        std::vector<std::string> options;
        if (f.Read("options", options)) d.AddOptions(options);
        // Set after the options are in place, so it applies to the filled list, and without
        // notifying listeners.
        d.SetValueWithoutNotify(f.Get("value", d.Value()));
    });
    ComponentRegistry::Register<InputField>("InputField", [](InputField& i, const FieldReader& f) {
        ReadSelectable(i, f);
        ReadEnum(f, "contentType", i.contentType,
                 std::array<const char*, 3>{"Standard", "IntegerNumber", "DecimalNumber"});
        f.Read("characterLimit", i.characterLimit);
        f.Read("textComponent", i.textComponent);
        f.Read("placeholder", i.placeholder);
        std::string text;
        // Text follows the content type because characters that type rejects are dropped as the
        // text is set; read earlier, it would be filtered as Standard.
        if (f.Read("text", text)) i.SetTextWithoutNotify(text);
    });
}

}  // namespace

// No component name occurs in more than one of these groups, so none replaces another's entry.
void RegisterUiComponents() {
    RegisterLayout();
    RegisterGraphics();
    RegisterControls();
}

}  // namespace Engine
