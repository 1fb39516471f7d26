/*
 * Remembers marked paths and copies such a file aside before it is replaced. A path is marked
 * first, and KeepCopy must then run before the file is overwritten. The mark goes only once the
 * copy is made or no file is found to copy, so after a failure the next call tries again.
 */
#include "profile/controller/RejectedProfileFiles.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include <fmt/format.h>

#include "engine/platform/DurableFile.h"
#include "tools/log/Log.h"

namespace Velto::Profile {
namespace {

namespace fs = std::filesystem;

// 67,108,864 bytes, the limit handed to DurableFile::KeepCopy.
constexpr std::size_t MaxCopyBytes = 64u * 1024u * 1024u;

std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The format below gives 15 characters plus the terminator, which fits.
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

void RejectedProfileFiles::Mark(const std::string& path) {
    // Holding a path at most once lets KeepCopy unmark it with a single erase.
    if (!path.empty() && !IsMarked(path)) _paths.push_back(path);
}

bool RejectedProfileFiles::IsMarked(const std::string& path) const {
    return std::find(_paths.begin(), _paths.end(), path) != _paths.end();
}

std::string RejectedProfileFiles::CopyPathFor(const std::string& path) {
    const fs::path original(path);
    const std::string base = (original.parent_path() / original.stem()).string() + "-rejected-" + Stamp();
    const std::string extension = original.extension().string();
    std::string candidate = base + extension;
    std::error_code ignored;
    // symlink_status doesn't follow links, so a dangling link also counts as a taken name. Names
    // are tried as base, base-2, base-3 and so on.
    for (int number = 2; fs::exists(fs::symlink_status(candidate, ignored)); ++number) {
        candidate = fmt::format("{0}-{1}{2}", base, number, extension);
    }
    return candidate;
}

bool RejectedProfileFiles::KeepCopy(const std::string& path, std::string& error) {
    const auto it = std::find(_paths.begin(), _paths.end(), path);
    if (it == _paths.end()) return true;
    std::error_code status;
    if (!fs::exists(fs::symlink_status(path, status))) {
        _paths.erase(it);
        return true;
    }
    const std::string copy = CopyPathFor(path);
    if (!Engine::DurableFile::KeepCopy(path, copy, MaxCopyBytes, &error)) {
        error = fmt::format("cannot keep a copy of the rejected profile file {0}: {1}", path, error);
        return false;
    }
    Tools::Log::Log::Warning<RejectedProfileFiles>(
        fmt::format("Kept a copy of the rejected profile file {0} at {1}", path, copy));
    _paths.erase(it);
    return true;
}

}  // namespace Velto::Profile
