/*
 * Holds the documents and parses them once per set, on the first Init.
 */
#include "balance/remote/ConfigDataManager.h"

#include "balance/schema/BalanceLoader.h"

namespace Game {

void ConfigDataManager::SetDocuments(ConfigDocuments documents, std::vector<std::string> problems) {
    _documents = std::move(documents);
    _problems = std::move(problems);
    // Dropping the old records is what lets the next Init parse the new documents.
    _data.reset();
}

void ConfigDataManager::Init() {
    if (_data) {
        return;
    }
    BalanceLoadReport report = BalanceLoader::Load(_documents, std::move(_problems));
    _problems = std::move(report.Problems);
    _data = std::move(report.Data);
}

}  // namespace Game
