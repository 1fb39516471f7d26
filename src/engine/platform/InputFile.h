#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace Engine {

// A file the game reads but did not write (content, scripts, settings):
// only a regular file of bounded size, so a pipe can't block the reader and
// an endless device can't grow it.
class InputFile {
public:
    // The whole text; nullopt with "<path>: <cause>" (missing, a directory,
    // a pipe or device, too large, unreadable).
    static std::optional<std::string> Read(const std::string& path, std::size_t maxBytes, std::string& error);
};

}  // namespace Engine
