#pragma once

#include <string_view>

namespace Game::Ui {

// Asset addresses the screens read; GameConstants names the same ones.
struct ScreenConstants {
    static constexpr std::string_view HudAtlasAssetAddress = "UI.Hud.SpriteAtlas";
    static constexpr std::string_view WindowsAtlasAssetAddress = "UI.Windows.SpriteAtlas";
};

}  // namespace Game::Ui
