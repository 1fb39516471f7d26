/*
 * Both overloads read through TryRead, which in Obs clears the change flag, so one change reaches
 * only the first label that asks.
 */
#include "ui/bindings/RichTextExtensions.h"

namespace Game::Ui {

void RichTextExtensions::SetText(Engine::Label& text, IObs<float>& obs, std::string_view format) {
    float value = 0.0f;
    if (obs.TryRead(value)) {
        text.SetText(format, value);
    }
}

void RichTextExtensions::SetText(Engine::Label& text, IObs<int>& obs, std::string_view format) {
    int value = 0;
    if (obs.TryRead(value)) {
        text.SetText(format, value);
    }
}

}  // namespace Game::Ui
