#pragma once

#include <string>

namespace Engine {

// Facts about the running application and device.
class Platform {
public:
    // Per-user data directory: --data-dir, else $XDG_DATA_HOME/bistro, else
    // ~/.local/share/bistro. Created on first use.
    static const std::string& DataDirectory();
    static void SetDataDirectory(std::string directory);
    // Why the data directory could not be created (logged once, naming the
    // part of the path in the way); empty when it exists.
    static const std::string& DataDirectoryError();

    // Content root (--content), default: the bundled content folder.
    static const std::string& ContentDirectory();
    static void SetContentDirectory(std::string directory);

    static const std::string& ApplicationVersion();
    static bool IsEditor() { return false; }

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Two-letter country of the system locale ("US"), empty when unknown.
    static std::string LocaleCountry();
    // Language of the system locale ("en"), "en" when unknown.
    static std::string LocaleLanguage();

    // Value of an environment variable, empty when unset.
    static std::string Environment(const char* name);
};

}  // namespace Engine
