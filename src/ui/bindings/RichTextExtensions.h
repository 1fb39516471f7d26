#pragma once

#include <string_view>

#include "engine/ui/Label.h"
#include "ui/bindings/IObs.h"

namespace Game::Ui {

// Writes a number into a label only when its cell reports a change; the
// label's own number formatting fills "{0}".
class RichTextExtensions {
public:
    static void SetText(Engine::Label& text, IObs<float>& obs, std::string_view format);
    static void SetText(Engine::Label& text, IObs<int>& obs, std::string_view format);
};

}  // namespace Game::Ui
