#pragma once

#include <string>
#include <vector>

namespace Velto::Profile {

// Profile files that were rejected in whole or in part, or could not be
// read. Before a save replaces one of them, a dated copy is kept beside it,
// so what the game could not read is never destroyed.
class RejectedProfileFiles {
public:
    void Mark(const std::string& path);
    bool IsMarked(const std::string& path) const;
    // Keeps the copy of `path` when it is marked (once); false when the copy
    // could not be made, with `error` telling why; the file must then stay.
    bool KeepCopy(const std::string& path, std::string& error);

    // "profile.json" -> "profile-rejected-20240501-101530.json" (local time);
    // a number is added when that name is taken.
    static std::string CopyPathFor(const std::string& path);

private:
    std::vector<std::string> _paths;
};

}  // namespace Velto::Profile
