/*
 * Gives a test its own data directory for the length of a scope: the constructor creates it and
 * points the platform layer at it, and the destructor deletes it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/platform/Platform.h"

namespace TestSupport {

// A fresh data directory for one test, made the platform's data directory
// and removed afterwards with everything in it.
class TempDataDirectory {
public:
    explicit TempDataDirectory(const std::string& prefix = "bistro-data") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        // mkdtemp replaces the six X characters in place, so the real name is in pattern only
        // after this call.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
        Engine::Platform::SetDataDirectory(_path);
    }
    ~TempDataDirectory() {
        std::error_code ignored;
        // The error code overload reports a failed removal without throwing, which matters inside
        // a destructor.
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the same directory while the other object still uses it.
    TempDataDirectory(const TempDataDirectory&) = delete;
    TempDataDirectory& operator=(const TempDataDirectory&) = delete;

    const std::string& Path() const { return _path; }
    std::string ProfileDirectory() const { return _path + "/profile"; }
    std::string MainFile() const { return ProfileDirectory() + "/profile.json"; }
    std::string BackupFile() const { return ProfileDirectory() + "/backup.json"; }

private:
    std::string _path;
};

}  // namespace TestSupport
