#pragma once

// A folder of this process under the temporary directory: ctest runs the
// benchmarks side by side, and each keeps its own content and saves.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace BenchSupport {

inline std::string ProcessDir(const std::string& name) {
    return (std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))).string();
}

}  // namespace BenchSupport
