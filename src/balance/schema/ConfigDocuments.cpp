/*
 * Loads the ".json" files of a directory as text, keeping those whose name without the extension
 * is a known record kind. A file that is unknown or can't be read adds a problem and is skipped,
 * so the rest still load; parsing comes later, in ConfigParser.
 */
#include "balance/schema/ConfigDocuments.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "balance/schema/RecordKind.h"
#include "engine/json/JsonInput.h"

namespace Game {

ConfigDocuments ConfigDocuments::ReadDirectory(const std::string& directory, std::vector<std::string>& problems) {
    namespace fs = std::filesystem;
    ConfigDocuments result;
    result.Directory = directory;
    std::error_code error;
    // The error_code overload returns false on failure instead of throwing, so an inaccessible
    // path is reported like a missing one.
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
    // Directory iteration has no defined order; sorting keeps documents and problem lines in the
    // same order on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string kind = file.stem().string();
        if (FindRecordKind(kind) == nullptr) {
            problems.push_back(fmt::format("{0}: unknown document, no record kind is named \"{1}\"", file.string(), kind));
            continue;
        }
        std::string error;
        auto text = Engine::InputFile::Read(file.string(), Engine::JsonLimits{}.maxBytes, error);
        if (!text) {
            problems.push_back(std::move(error));
            continue;
        }
        result.Documents.push_back(ConfigDocument{kind, file.string(), std::move(*text)});
    }
    return result;
}

}  // namespace Game
