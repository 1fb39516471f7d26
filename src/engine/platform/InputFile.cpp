/*
 * Screens a path by its file type before DurableFile::Read opens it, and turns either stage's
 * failure into one message that starts with the path.
 */
#include "engine/platform/InputFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/platform/DurableFile.h"

namespace Engine {

std::optional<std::string> InputFile::Read(const std::string& path, std::size_t maxBytes, std::string& error) {
    struct stat info {};
    // stat follows links, so a link is judged by its target.
    if (::stat(path.c_str(), &info) != 0) {
        error = fmt::format("{0}: cannot be read: {1}", path, std::strerror(errno));
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        error = fmt::format("{0}: is a directory, not a file", path);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = fmt::format("{0}: is not a regular file (a pipe, socket or device)", path);
        return std::nullopt;
    }
    std::string why;
    // The size limit is enforced in this call, and its reason is wrapped in the path-first form.
    auto text = DurableFile::Read(path, maxBytes, &why);
    if (!text) error = fmt::format("{0}: cannot be read: {1}", path, why);
    return text;
}

}  // namespace Engine
