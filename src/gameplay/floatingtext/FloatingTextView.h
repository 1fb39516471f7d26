#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"
#include "tools/components/RequiredFieldsComponent.h"

namespace Engine {
class Label;
}

namespace Game::Systems::FloatingNumbers {

// A number that rises along its up direction and fades out. It plays the
// rise and the fade itself, on the tween library's curves (the default curve
// for the rise, in-expo for the fade), so a pooled view replays without
// creating anything.
class FloatingTextView : public Velto::Tools::RequiredFieldsComponent {
public:
    // The label, set in the template.
    Engine::Handle<Engine::Label> text;

    // The rise has finished; it stays finished until Finish.
    bool IsComplete() const { return _moveTween.complete; }
    void SetColor(const Engine::Color& color);
    void SetFontSize(float value);
    void SetText(float value, std::string_view format);
    void SetPositionAndRotation(const Engine::Vector3& position, const Engine::Quaternion& rotation);
    // Activates the view and starts the rise by `length` and the fade to
    // transparent, both over `duration` seconds of game time.
    void Play(float length, float duration);
    // Stops both where they stand and hides the view.
    void Finish();

protected:
    void Update() override;
    void DeclareFields(Velto::Tools::RequiredFieldList& fields) const override;

private:
    struct Playback {
        float elapsed = 0.0f;
        float duration = 0.0f;
        bool running = false;
        bool complete = false;
    };
    struct Rise : Playback {
        Engine::Vector3 from;
        Engine::Vector3 to;
    };
    struct Fade : Playback {
        Engine::Color from;
        Engine::Color to;
    };

    static float Advance(Playback& playback, float deltaTime);

    Rise _moveTween;
    Fade _fadeTween;
};

// Adds "FloatingTextView" to the component registry.
void RegisterFloatingTextComponents();

}  // namespace Game::Systems::FloatingNumbers
