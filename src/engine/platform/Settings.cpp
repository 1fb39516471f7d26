/*
 * Keeps settings as a JSON object in memory and mirrors each change to disk. Every getter and
 * setter goes through Values(), which loads the file when the path differs from the one last
 * loaded. Setters change the object, then Changed() marks it dirty and saves at once. Getters
 * return the caller's default when a key is missing or its value has the wrong type or range.
 */
#include "engine/platform/Settings.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Debug.h"
#include "engine/platform/DurableFile.h"
#include "engine/json/JsonInput.h"
#include "engine/platform/Platform.h"

namespace Engine {
namespace {

constexpr std::size_t MaxSettingsBytes = 4 * 1024 * 1024;

// `values` must stay a JSON object, since the setters index it by key. `dirty` means it holds
// changes not yet written to loadedPath.
struct SettingsState {
    nlohmann::json values = nlohmann::json::object();
    std::string loadedPath;  // empty: not loaded
    bool dirty = false;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

std::string SettingsPath() {
    return (std::filesystem::path(Platform::DataDirectory()) / "settings.json").string();
}

// Loads on first access and again when the data directory has changed.
nlohmann::json& Values() {
    SettingsState& s = State();
    const std::string path = SettingsPath();
    if (s.loadedPath == path) return s.values;
    // Recorded before reading, so a damaged file is reported once instead of on each access.
    s.loadedPath = path;
    s.values = nlohmann::json::object();
    s.dirty = false;
    std::error_code ec;
    // No file yet is the normal first run: settings start empty and no error is logged.
    if (!std::filesystem::exists(path, ec)) return s.values;
    std::string error;
    // A damaged file is left as it is until the next change replaces it.
    auto parsed = JsonInput::Read(path, error, {MaxSettingsBytes});
    if (!parsed) {
        Debug::LogError(fmt::format("Settings file is corrupt or unreadable: {0}; using empty settings", error));
        return s.values;
    }
    if (!parsed->is_object()) {
        Debug::LogError(fmt::format("Settings file {0} is not a JSON object; using empty settings", path));
        return s.values;
    }
    s.values = std::move(*parsed);
    return s.values;
}

// The pointer goes straight into the stored object, so use it before anything changes or reloads
// the settings.
const nlohmann::json* Find(const std::string& key) {
    const nlohmann::json& values = Values();
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

void Changed() {
    // The flag must come first, as Save does nothing without it. If the save fails, the new value
    // stays in memory and the flag stays set, so a later Save tries again.
    State().dirty = true;
    Settings::Save();
}

}  // namespace

bool Settings::HasKey(const std::string& key) { return Find(key) != nullptr; }

int Settings::GetInt(const std::string& key, int defaultValue) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr || !value->is_number_integer()) return defaultValue;
    // The JSON library stores parsed non-negative integers as unsigned and SetInt's values as
    // signed, so both forms are handled. 3000000000 exceeds 2147483647 and gives the default, as
    // does 2.0, which is not an integer type.
    if (value->is_number_unsigned()) {
        const auto v = value->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : defaultValue;
    }
    const auto v = value->get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(v);
}

float Settings::GetFloat(const std::string& key, float defaultValue) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr || !value->is_number()) return defaultValue;
    // A double beyond the float range would not convert.
    const double number = value->get<double>();
    // Written as a negated comparison so that NaN, which fails every comparison, also gives the
    // default. 1e39 is rejected as too large.
    if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) return defaultValue;
    return static_cast<float>(number);
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
    const nlohmann::json* value = Find(key);
    if (value == nullptr || !value->is_string()) return defaultValue;
    return value->get<std::string>();
}

void Settings::SetInt(const std::string& key, int value) {
    Values()[key] = value;
    Changed();
}

void Settings::SetFloat(const std::string& key, float value) {
    // Each float has an exact double, so GetFloat gets the same number back.
    Values()[key] = static_cast<double>(value);
    Changed();
}

void Settings::SetString(const std::string& key, const std::string& value) {
    Values()[key] = value;
    Changed();
}

void Settings::DeleteKey(const std::string& key) {
    // erase returns the number of keys removed, so deleting an absent key causes no disk write.
    if (Values().erase(key) > 0) Changed();
}

void Settings::DeleteAll() {
    // Values() loads before the object is replaced. Otherwise the load inside Save would bring the
    // old file's content back and clear the dirty flag.
    Values() = nlohmann::json::object();
    Changed();
}

bool Settings::Save() {
    SettingsState& s = State();
    // Brings loadedPath up to date before it is used as the write target. If the data directory
    // has changed, this loads the settings there and drops changes not yet saved for the old one.
    Values();
    if (!s.dirty) return true;
    std::string error;
    // Invalid UTF-8 in a value is replaced rather than failing the whole file.
    const std::string text = s.values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!DurableFile::Write(s.loadedPath, text, &error)) {
        Debug::LogError(fmt::format("Cannot save settings: {0}", error));
        return false;
    }
    s.dirty = false;
    return true;
}

// Unsaved changes are discarded. The empty path matches no real one, which forces the next access
// to load.
void Settings::Reload() {
    SettingsState& s = State();
    s.loadedPath.clear();
    s.values = nlohmann::json::object();
    s.dirty = false;
}

}  // namespace Engine
