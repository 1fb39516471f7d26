#pragma once

#include <optional>
#include <string>

namespace Engine {

// Stored key-value settings: one JSON file "settings.json" in the data
// directory, written durably (temporary file, flush, rename, flush directory)
// so a crash mid-write keeps the previous content. Loaded lazily.
class Settings {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes to disk; also done at quit and pause. Returns false on failure.
    static bool Save();
    // Forgets the in-memory copy so the next access re-reads the file.
    static void Reload();
};

}  // namespace Engine
