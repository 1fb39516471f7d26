#pragma once

#include <string>
#include <vector>

namespace Game {

struct ConfigDocument {
    std::string Kind;  // the record kind the file is named after
    std::string Path;
    std::string Text;
};

// The balance documents of one directory, as read from disk.
struct ConfigDocuments {
    std::string Directory;
    bool DirectoryFound = false;
    std::vector<ConfigDocument> Documents;

    // Reads every "<Kind>.json" of the directory. Unknown or unreadable
    // documents and a missing directory are reported into `problems`.
    static ConfigDocuments ReadDirectory(const std::string& directory, std::vector<std::string>& problems);
};

}  // namespace Game
