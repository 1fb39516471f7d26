#pragma once

#include <string>
#include <vector>

namespace TestSupport {

struct BinaryResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error together
};

// Runs the built `bistro` binary (path from BISTRO_BINARY) with arguments,
// and with the given "NAME=value" entries added to its environment.
BinaryResult RunBistro(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});

// A fresh empty directory under the system's temporary directory.
std::string MakeTempDir(const std::string& prefix);

// Repository root (BISTRO_SOURCE_DIR, else the working directory).
std::string SourceDir();

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);

}  // namespace TestSupport
