#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/platform/Debug.h"

// Shared by the fuzz targets: quiet logs and a scratch directory on a
// memory file system when there is one, so file-based inputs stay fast.
namespace Fuzz {

inline void Quiet() {
    static const bool done = [] {
        Engine::Debug::SetConsoleEnabled(false);
        return true;
    }();
    (void)done;
}

inline const std::string& Scratch() {
    static const std::string path = [] {
        namespace fs = std::filesystem;
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path dir = base / ("bistro-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        return dir.string();
    }();
    return path;
}

inline void WriteFile(const std::string& path, std::string_view text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::string SourceDir() {
#ifdef BISTRO_FUZZ_SOURCE_DIR
    return BISTRO_FUZZ_SOURCE_DIR;
#else
    return std::filesystem::current_path().string();
#endif
}

}  // namespace Fuzz
