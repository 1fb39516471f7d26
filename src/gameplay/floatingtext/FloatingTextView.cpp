/*
 * Animates a label upwards while fading it out, using two playback records that live inside the
 * view. Play captures the start and end values from the current transform and label, Update
 * advances both records by the frame time, and Finish clears them and hides the object. Colour and
 * position therefore have to be set before Play. A missing label skips the text and the fade but
 * not the rise, so the view still completes.
 */
#include "gameplay/floatingtext/FloatingTextView.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldReader.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Label.h"

namespace Game::Systems::FloatingNumbers {

void FloatingTextView::SetColor(const Engine::Color& color) {
    if (text) text->SetColor(color);
}

void FloatingTextView::SetFontSize(float value) {
    if (text) text->fontSize = value;
}

void FloatingTextView::SetText(float value, std::string_view format) {
    if (text) text->SetText(format, value);
}

void FloatingTextView::SetPositionAndRotation(const Engine::Vector3& position, const Engine::Quaternion& rotation) {
    GetTransform().SetPositionAndRotation(position, rotation);
}

void FloatingTextView::Play(float length, float duration) {
    GetSceneObject().SetActive(true);
    const Engine::Transform& transform = GetTransform();
    const Engine::Color color = text ? text->GetColor() : Engine::Color::White();

    // Assigning a fresh record clears the elapsed time and the complete flag left by an earlier
    // run.
    _moveTween = {};
    _moveTween.duration = duration;
    _moveTween.running = true;
    _moveTween.from = transform.Position();
    // With up at (0, 1, 0) and length 2, the text ends 2 units above its start.
    _moveTween.to = _moveTween.from + transform.Up().Normalized() * length;

    _fadeTween = {};
    _fadeTween.duration = duration;
    _fadeTween.running = true;
    _fadeTween.from = color;
    // Only alpha changes, so the text keeps its hue while it fades.
    _fadeTween.to = Engine::Color(color.r, color.g, color.b, 0.0f);
}

void FloatingTextView::Finish() {
    _moveTween.running = false;
    // Without this a pooled view would still report IsComplete.
    _moveTween.complete = false;
    _fadeTween.running = false;
    _fadeTween.complete = false;
    GetSceneObject().SetActive(false);
}

// Returns linear progress from 0 to 1; the caller applies the easing. After 0.5 s of a 2 s run it
// is 0.25. The cap at 1 stops a long frame from overshooting, and a duration of zero or less
// completes on the first step.
float FloatingTextView::Advance(Playback& playback, float deltaTime) {
    playback.elapsed += deltaTime;
    const float t = playback.duration > 0.0f ? std::min(playback.elapsed / playback.duration, 1.0f) : 1.0f;
    if (t >= 1.0f) {
        playback.running = false;
        playback.complete = true;
    }
    return t;
}

void FloatingTextView::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    if (_moveTween.running) {
        const float t = Advance(_moveTween, deltaTime);
        GetTransform().SetPosition(Engine::Vector3::Lerp(
            _moveTween.from, _moveTween.to, Engine::Easing::Evaluate(Engine::DefaultEase, t)));
    }
    if (_fadeTween.running) {
        const float t = Advance(_fadeTween, deltaTime);
        if (text) {
            text->SetColor(Engine::Color::Lerp(_fadeTween.from, _fadeTween.to,
                                               Engine::Easing::Evaluate(Engine::Ease::InExpo, t)));
        }
    }
}

void FloatingTextView::DeclareFields(Velto::Tools::RequiredFieldList& fields) const {
    fields.Add("text", text);
}

void RegisterFloatingTextComponents() {
    Engine::ComponentRegistry::Register<FloatingTextView>(
        "FloatingTextView", [](FloatingTextView& view, const Engine::FieldReader& f) { f.Require("text", view.text); });
}

}  // namespace Game::Systems::FloatingNumbers
