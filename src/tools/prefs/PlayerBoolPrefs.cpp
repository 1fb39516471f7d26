/*
 * Stores booleans as integers, so the default is also passed as 1 or 0, and a stored 2 reads as
 * false.
 */
#include "tools/prefs/PlayerBoolPrefs.h"

#include "engine/platform/Settings.h"

namespace Velto::Tools {

bool PlayerBoolPrefs::GetValue(const std::string& key, bool defaultValue) {
    return Engine::Settings::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerBoolPrefs::SetValue(const std::string& key, bool value) {
    Engine::Settings::SetInt(key, value ? 1 : 0);
}

}  // namespace Velto::Tools
