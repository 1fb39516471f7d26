#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Whole-file reads and crash-safe writes.
class DurableFile {
public:
    // Writes `text` to a temporary file beside `path`, flushes it to disk,
    // renames it over `path` and flushes the directory. On failure the old
    // file is untouched and `error` (if given) tells why.
    static bool Write(const std::string& path, std::string_view text, std::string* error = nullptr);
    // Reads the whole file; nullopt when it cannot be read or exceeds maxBytes.
    static std::optional<std::string> Read(const std::string& path, std::size_t maxBytes,
                                           std::string* error = nullptr);
    // A second name for the file's content at `copy` (which must not exist):
    // a hard link, which keeps even bytes that can't be read, else a durable
    // copy of at most maxBytes.
    static bool KeepCopy(const std::string& path, const std::string& copy, std::size_t maxBytes,
                         std::string* error = nullptr);
};

}  // namespace Engine
