#include "balance/schema/ConfigDocuments.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "balance/schema/RecordKind.h"

namespace Game {

ConfigDocuments ConfigDocuments::ReadDirectory(const std::string& directory, std::vector<std::string>& problems) {
    namespace fs = std::filesystem;
    ConfigDocuments result;
    result.Directory = directory;
    std::error_code error;
    if (!fs::is_directory(directory, error)) {
        problems.push_back(fmt::format("{0}: not a directory of balance documents", directory));
        return result;
    }
    result.DirectoryFound = true;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(directory, error)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string kind = file.stem().string();
        if (FindRecordKind(kind) == nullptr) {
            problems.push_back(fmt::format("{0}: unknown document, no record kind is named \"{1}\"", file.string(), kind));
            continue;
        }
        std::ifstream stream(file, std::ios::binary);
        std::ostringstream text;
        text << stream.rdbuf();
        if (!stream) {
            problems.push_back(fmt::format("{0}: cannot be read", file.string()));
            continue;
        }
        result.Documents.push_back(ConfigDocument{kind, file.string(), text.str()});
    }
    return result;
}

}  // namespace Game
