#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Game {

// Constants shared by several systems.
class GameConstants {
public:
    // The config service's account settings (game id, public key): read at
    // use from the environment or the stored settings, empty by default.
    static std::string RemoteConfigGameId();
    static std::string RemoteConfigPublicKey();

    // Declared; the guest flow does not read it.
    static constexpr int MaxGuestsInRoom = 14;
    static constexpr std::string_view HudAssetAddress = "UI.Hud";
    static constexpr std::string_view HudAtlasAssetAddress = "UI.Hud.SpriteAtlas";
    static constexpr std::string_view WindowsAtlasAssetAddress = "UI.Windows.SpriteAtlas";
    static constexpr std::string_view WindowsContainerAssetAddress = "UI.WindowsContainer";
    static constexpr std::string_view FloatingTextAssetAddress = "Views.FloatingText";
    static constexpr std::string_view NavigationAgentAssetAddress = "AI.NavigationAgent";
    // "StudenBoy" is the address as the content spells it.
    static constexpr std::array<std::string_view, 4> GuestAddressArray{"Guest.StudenBoy", "Guest.HippieBoy",
                                                                       "Guest.StudentGirl", "Guest.HippieGirl"};
    static constexpr std::string_view GameplaySceneName = "Main";
    static constexpr int GuestWaitingDishAnimationsCount = 2;
    static constexpr int GuestWaitingSeatAnimationsCount = 3;
};

}  // namespace Game
