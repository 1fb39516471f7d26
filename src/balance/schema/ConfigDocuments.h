#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Game {

struct ConfigDocument {
    std::string Kind;  // the record kind the file is named after
    std::string Path;
    std::string Text;
    // The text already parsed and within the input limits, for callers that
    // check many variants of one directory; when set, Text is not read again.
    std::shared_ptr<const nlohmann::json> Parsed = nullptr;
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
