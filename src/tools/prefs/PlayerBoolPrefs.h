#pragma once

#include <string>

namespace Velto::Tools {

// Booleans in the engine's stored settings: 1 for true, 0 for false.
class PlayerBoolPrefs {
public:
    // True only when the stored integer is 1; defaultValue when nothing is stored.
    static bool GetValue(const std::string& key, bool defaultValue = false);
    static void SetValue(const std::string& key, bool value);
};

}  // namespace Velto::Tools
