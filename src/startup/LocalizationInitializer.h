#pragma once

namespace Game {

// Puts the localization package behind the config client's localized texts
// and the time formatter's unit names ("Time/S", "Time/M", "Time/H", "Time/D"),
// and relays its language changes to the client's listeners.
class LocalizationInitializer {
public:
    static void Init();
};

}  // namespace Game
