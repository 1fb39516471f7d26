#pragma once

#include <string>
#include <string_view>

namespace Engine {

// A file the user names for the game to write (a run summary, a log). A new
// path or a regular file is written durably (temporary file, rename); an
// existing pipe or character device (a terminal, /dev/null) is written
// directly, never renamed over; anything else (a directory, a block device,
// a socket) is refused.
class OutputFile {
public:
    static bool Write(const std::string& path, std::string_view text, std::string* error = nullptr);
    // A descriptor open for writing (a regular file is truncated), or -1
    // with `error` set. A pipe nobody reads is refused instead of waited on.
    static int Open(const std::string& path, std::string* error = nullptr);
};

}  // namespace Engine
